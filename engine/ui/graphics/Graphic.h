#pragma once
// Base of everything the UI draws (images, raw images, texts). Headless, a graphic is data: its
// colour, the tint that widget transitions lay over it, and its rect. Enabled graphics are listed
// with the GraphicRegistry, where the EventSystem finds the ones that take pointer events.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Canvas;

class Graphic : public UIBehaviour {
public:
    Color color = Color::white();
    // Off: the pointer goes through this graphic to whatever is under it.
    bool raycastTarget = true;

    // The tint laid over `color` by CrossFadeColor / CrossFadeAlpha (button transitions, toggle
    // marks); white at first.
    const Color& tint() const { return tint_; }
    // Colour as drawn: colour × tint × the alpha of the canvas groups above.
    Color drawColor() const;

    // Fades the tint to `target` over `duration` seconds (0: at once), on real time when
    // ignoreTimeScale. useAlpha / useRGB pick the channels that change.
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // Advances a running fade; false once it has finished. Driven by the GraphicRegistry.
    bool AdvanceFade(float scaledDelta, float unscaledDelta);

    // The nearest enabled canvas at or above this object; null outside any canvas.
    Canvas* canvas() const;
    // Sizes the rect to the content's own pixel size (images, raw images).
    virtual void SetNativeSize() {}
    // Whether a screen point that lies inside the rect hits this graphic.
    virtual bool IsRaycastLocationValid(Vector2 /*screenPoint*/) const { return true; }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Graphic>& t);

private:
    friend class GraphicRegistry;
    struct Fade {
        Color from;
        Color to;
        float duration = 0.0f;
        float elapsed = 0.0f;
        bool realTime = true;
    };
    void StartFade(const Color& target, float duration, bool ignoreTimeScale);

    Color tint_ = Color::white();
    Fade fade_;
    bool fading_ = false;
    long registrySlot_ = -1;
    mutable Canvas* canvas_ = nullptr;
    mutable unsigned canvasVersion_ = ~0u;
};

}  // namespace engine
