/*
 * Steps an image through a list of sprites. Update gathers time and moves curFrame on, and Play
 * handles the end of the list, shows the sprite and calls the frame's callbacks. doPlay is the
 * switch they share: the starting methods set it, StopPlay and Puase clear it. Awake must come
 * first, as it finds the image and loads the repeat count.
 */
#include "ui/anim/UiAnimation.h"

#include <algorithm>
#include <cctype>

#include "core/TimeManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/RectTransform.h"
#include "kits/tween/Tweens.h"

float UiAnimation::process() const {
    // With 4 frames, frame 3 gives 0.75. When the last pass runs out in Update, curFrame is left
    // at 4 and the result is 1.
    return FrameCount() > 0 ? static_cast<float>(curFrame) / static_cast<float>(FrameCount()) : 0.0f;
}

float UiAnimation::showerWidth() const {
    // Gives 0 before Awake has found the image, or when its transform is not a RectTransform.
    auto* rect = shower ? dynamic_cast<engine::RectTransform*>(shower->transform()) : nullptr;
    return rect ? rect->rect().width : 0.0f;
}

float UiAnimation::showerHeight() const {
    auto* rect = shower ? dynamic_cast<engine::RectTransform*>(shower->transform()) : nullptr;
    return rect ? rect->rect().height : 0.0f;
}

void UiAnimation::Awake() {
    shower = GetComponent<engine::Image>();
    _loop = loop;
}

void UiAnimation::Start() {
    if (aotoPlay) StartPlay();
}

void UiAnimation::ShowImage(bool on) {
    if (shower) shower->SetEnabled(on);
}

void UiAnimation::StartPlay() {
    doPlay = true;
    ShowImage(true);
    // Goes on from curFrame instead of 0, so a run halted by Puase resumes where it stood.
    Play(curFrame);
}

void UiAnimation::Play(int iFrame) {
    // Nothing to show: playing ends at once, so whoever waits for the end still hears it.
    if (FrameCount() == 0) {
        if (doPlay) StopPlay();
        return;
    }
    if (iFrame >= FrameCount()) {
        // With 4 frames and _loop at 2, reaching frame 4 lowers _loop to 1 and shows frame 0, so
        // three passes are played in all. At 0 the count is refilled from loop for the next run
        // and playing stops.
        if (_loop >= 1) {
            --_loop;
            iFrame = 0;
        } else {
            _loop = loop;
            StopPlay();
        }
    }
    if (!doPlay) return;
    if (shower) {
        shower->sprite = lSprites[iFrame];
        shower->SetNativeSize();
    }
    curFrame = iFrame;
    auto events = dMovieEvents.find(iFrame);
    if (events == dMovieEvents.end()) return;
    // A callback may register or remove others: call the ones listed when the frame came.
    const std::vector<MovieEvent> listed = events->second;
    // A callback removed by an earlier one in this loop is still called this time; one added waits
    // until the frame is shown again.
    for (const MovieEvent& e : listed)
        if (e.callback) e.callback();
}

void UiAnimation::PlayOnce(std::function<void()> backAction, bool finishShow) {
    hideWhenStop = !finishShow;
    // Stored before Play, because an empty frame list ends the run inside that call and needs the
    // action already in place.
    finishAction = std::move(backAction);
    doPlay = true;
    curFrame = 0;
    ShowImage(true);
    Play(0);
}

void UiAnimation::PlayOnce(bool autoDestory) {
    // _loop is left alone, so the new value is taken over when the present count runs out or Awake
    // loads it.
    loop = 1;
    doPlay = true;
    ShowImage(true);
    curFrame = 0;
    Play(0);
    if (!autoDestory) return;
    engine::Ref<engine::GameObject> object(gameObject());
    kits::Tweens::DelayedCall(
        fSep * static_cast<float>(FrameCount()),
        [object] {
            // The object may already be gone when the delay ends, hence the Ref and this test.
            if (object) engine::Destroy(object.get());
        },
        true);
}

void UiAnimation::StopPlay() {
    doPlay = false;
    if (hideWhenStop) ShowImage(false);
    if (finishAction) finishAction();
}

void UiAnimation::Puase() {
    // Unlike StopPlay, this leaves the image visible and does not call finishAction.
    doPlay = false;
}

int UiAnimation::RegistMovieEvent(int frame, delegateMovieEvent delEvent) {
    // Ids rise across all frames, so one id stands for one callback. Removal needs the same frame
    // number as well, since only that frame's list is searched.
    const int id = nextEventId_++;
    dMovieEvents[frame].push_back({id, std::move(delEvent)});
    return id;
}

void UiAnimation::UnregistMovieEvent(int frame, int eventId) {
    auto events = dMovieEvents.find(frame);
    if (events == dMovieEvents.end()) return;
    std::erase_if(events->second, [eventId](const MovieEvent& e) { return e.id == eventId; });
}

void UiAnimation::InvokeRealTime(std::string functionName, float delay) {
    StartCoroutine(InvokeAfterRealTime(std::move(functionName), delay));
}

// The name is taken by value because the routine outlives the call that started it. With a delay
// of 0.05 and frames of 0.02 s, elapsed goes 0.02, 0.04, 0.06 and the message is sent after three
// waits; a delay of 0 sends it without waiting.
engine::Routine UiAnimation::InvokeAfterRealTime(std::string functionName, float delay) {
    float elapsed = 0.0f;
    while (elapsed < delay) {
        elapsed += engine::Time::unscaledDeltaTime;
        co_await engine::NextFrame{};
    }
    gameObject()->SendMessage(functionName, {}, engine::SendMessageOptions::DontRequireReceiver);
}

void UiAnimation::SortSprite() {
    auto lower = [](const std::string& s) {
        std::string out = s;
        // tolower is undefined for negative values, which a plain char may hold.
        for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    auto nameOf = [](const std::shared_ptr<engine::Sprite>& s) { return s ? s->name : std::string(); };
    // Names compare as text, so "f10" comes before "f2". Missing sprites count as empty names and
    // go to the front, and equal names keep their order.
    std::stable_sort(lSprites.begin(), lSprites.end(), [&](const auto& a, const auto& b) {
        const std::string na = nameOf(a), nb = nameOf(b);
        const std::string la = lower(na), lb = lower(nb);
        if (la != lb) return la < lb;
        return na > nb;  // same letters: lower case first
    });
}

void UiAnimation::Update() {
    if (!doPlay) return;
    fDelta += TimeManager::scale() != 0.0f ? engine::Time::deltaTime : engine::Time::unscaledDeltaTime;
    // At most one frame is taken per update and the excess time is dropped. At 60 updates a
    // second, 0.083 is passed on the fifth update, at about 0.0833.
    if (fDelta > fSep) {
        ++curFrame;
        fDelta = 0.0f;
        Play(curFrame);
    }
}

void UiAnimation::Describe(engine::TypeBuilder<UiAnimation>& t) {
    t.Base<engine::Script>();
    t.Field("lSprites", &UiAnimation::lSprites);
    t.Field("fSep", &UiAnimation::fSep);
    t.Field("aotoPlay", &UiAnimation::aotoPlay);
    t.Field("loop", &UiAnimation::loop);
    t.Field("hideWhenStop", &UiAnimation::hideWhenStop);
    t.Field("curFrame", &UiAnimation::curFrame);
    t.Method("StartPlay", &UiAnimation::StartPlay);
    t.Method("Play", &UiAnimation::Play);
    // PlayOnce is overloaded, so the cast selects the version without parameters, which destroys
    // the object afterwards.
    t.Method("PlayOnce", static_cast<void (UiAnimation::*)()>(&UiAnimation::PlayOnce));
    t.Method("StopPlay", &UiAnimation::StopPlay);
    t.Method("Puase", &UiAnimation::Puase);
    t.Method("SortSprite", &UiAnimation::SortSprite);
}
