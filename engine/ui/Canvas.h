#pragma once
// The surface UI graphics are drawn on. A root canvas (no enabled canvas above it) in screen
// space covers the screen: its rect is the screen size divided by the scale factor and its world
// units are screen pixels, origin bottom-left. Nested canvases only change the draw order.
#include "engine/ui/UIBehaviour.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public UIBehaviour {
public:
    // Screen-space camera canvases are laid out like overlays (there is no camera model here);
    // world-space canvases keep the rect they are given and take no pointer events.
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;  // nested canvases: use sortingOrder instead of the parent's
    bool pixelPerfect = false;
    float planeDistance = 100.0f;

    // Set by a CanvasScaler on the root canvas, else 1.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float ppu) { referencePixelsPerUnit_ = ppu; }

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The order this canvas draws in: its own when it is a root or overrides, else its parent's.
    int renderSortingOrder() const;

    // Runs the layout pass now (layout otherwise runs before events and before drawing).
    static void ForceUpdateCanvases();

    // Puts a screen-space root canvas over the screen; called by the layout pass.
    void DriveRootRect(int screenWidth, int screenHeight);

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Canvas>& t);

private:
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
};

}  // namespace engine
