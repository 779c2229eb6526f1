#pragma once
// The gallery button: opens the gallery and carries a badge with the number of pictures saved
// since the gallery was last opened. The number lives in the stored settings.
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Button;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class MobileScreenshotBrowerButton : public engine::Script {
public:
    static constexpr const char* kElementCountKey = "MobileScreenshotBrowerButton_ElementCount";
    static inline engine::Ref<MobileScreenshotBrowerButton> _instance;
    static inline int elementCount = 0;

    engine::Ref<engine::Transform> dotFlag;  // scale 1 shown, 0 hidden
    engine::Ref<engine::Text> targetElementCountText;
    engine::Ref<engine::RectTransform> rootTransform;  // the button's own unless set

    // The last button that started.
    static MobileScreenshotBrowerButton* Instance() { return _instance.get(); }
    static int GetElementCount();
    static void SetElementCount(int count);
    // Negative counts are taken as 0; the live button shows the new count with its animation.
    static void FreshElementCount(int count);
    static void AddElementCount(int count) { FreshElementCount(elementCount + count); }
    static void ClearElementCount() { FreshElementCount(0); }
    void FreshElementCount(bool withoutTween);

    void ShowScreenshotBrowser();
    // Opens at the first picture saved since the last opening.
    void ShowScreenshotBrowserWithIndex();

    // Editor reset: the button's own rectangle.
    void Reset();
    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<MobileScreenshotBrowerButton>& t);

private:
    engine::Ref<engine::Button> boundButton_;
    int clickListener_ = 0;
};
