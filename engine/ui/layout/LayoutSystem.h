#pragma once
// The layout pass of a world: puts root canvases over the screen (with their scalers' factors)
// and runs the layout groups. It runs at the start of each frame, before pointer events, and
// again before drawing, so rects changed by game code are laid out within the frame.
#include <vector>

namespace engine {

class Canvas;
class CanvasScaler;
class LayoutGroup;
class RectTransform;
class World;

class LayoutSystem {
public:
    explicit LayoutSystem(World& world);
    ~LayoutSystem();
    LayoutSystem(const LayoutSystem&) = delete;
    LayoutSystem& operator=(const LayoutSystem&) = delete;

    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    void AddGroup(LayoutGroup* group);
    void RemoveGroup(LayoutGroup* group);

    // Root canvases, then every layout group, now.
    void Rebuild();
    // The same from anywhere (game code that reads child rects right after changing a group).
    static void ForceRebuildLayoutImmediate(RectTransform* root);

private:
    void DriveCanvases();
    void RunGroups();

    World& world_;
    int hooks_[2] = {};
    std::vector<Canvas*> canvases_;
    // Each canvas's scaler, looked up again only when the hierarchy changed.
    std::vector<CanvasScaler*> scalers_;
    unsigned scalersVersion_ = 0;
    bool scalersKnown_ = false;
    std::vector<LayoutGroup*> groups_;
    bool rebuilding_ = false;
};

}  // namespace engine
