#pragma once
// A rewarded-video button that starts no video itself: it shows whether a video is ready, a tap
// runs the hooks its owner installed (the owner then asks for the video with this button as its
// target), and the reward is handed back to the owner through the finish hooks, once per show.
//
// The owner's hooks come in two forms: plain ones, and ones that are handed the button itself
// (typed on the concrete button by RoutedRewardButtonOf), each plain hook running first.
#include <functional>
#include <memory>

#include "economy/rewards/RewardShowGuard.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "services/SDKComponent.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

class RoutedRewardButton : public SDKComponent {
public:
    bool adStateFlag = false;    // the readiness polled this frame
    bool preAdStateFalg = true;  // the readiness the looks show

    engine::Ref<engine::Text> adStateAvailableText;
    engine::Ref<engine::Text> adStateNoAvailableText;
    engine::Ref<engine::Image> adStateImage;
    std::shared_ptr<engine::Sprite> availableSprite;
    std::shared_ptr<engine::Sprite> noAvailableSprite;

    std::function<void()> availableAction;
    std::function<void()> noAvailableAction;
    std::function<void()> finishWatchAdAction;

    bool showNoVailableAdDialog = true;

    void Awake() override;
    void Update() override;

    void OnClickWatchVideo();
    void SetAdState();
    void OnClickNoAvailableVideo();
    void OnRewardAdCompleted() override;

protected:
    enum class Hook { Available, NoAvailable, Finish };
    virtual void RunButtonHook(Hook hook) = 0;
    // What a concrete button adds to the looks of SetAdState and to the no-ad tip's condition.
    virtual void SetOwnLooks() {}
    virtual bool SetsNativeSize() const { return true; }
    virtual bool ShowsNoAdMessage() const { return showNoVailableAdDialog; }

    // Instantiated by each button's Describe, whose source includes the looks' types.
    template <class D>
    static void DescribeRouted(engine::TypeBuilder<D>& t) {
        t.template Base<SDKComponent>();
        t.Field("adStateAvailableText", &D::adStateAvailableText);
        t.Field("adStateNoAvailableText", &D::adStateNoAvailableText);
        t.Field("adStateImage", &D::adStateImage);
        t.Field("availableSprite", &D::availableSprite);
        t.Field("noAvailableSprite", &D::noAvailableSprite);
        t.Field("showNoVailableAdDialog", &D::showNoVailableAdDialog);
        t.Method("OnClickWatchVideo", &D::OnClickWatchVideo);
        t.Method("SetAdState", &D::SetAdState);
        t.Method("OnClickNoAvailableVideo", &D::OnClickNoAvailableVideo);
    }

private:
    RewardShowGuard show_;
};

// The hooks that are handed the concrete button.
template <class Self>
class RoutedRewardButtonOf : public RoutedRewardButton {
public:
    std::function<void(Self*)> availableActionButton;
    std::function<void(Self*)> noAvailableActionButton;
    std::function<void(Self*)> finishWatchAdActionButton;

protected:
    void RunButtonHook(Hook hook) override {
        const std::function<void(Self*)>& run = hook == Hook::Available     ? availableActionButton
                                                : hook == Hook::NoAvailable ? noAvailableActionButton
                                                                            : finishWatchAdActionButton;
        if (run) run(static_cast<Self*>(this));
    }
};
