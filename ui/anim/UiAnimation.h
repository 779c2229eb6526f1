#pragma once
// A sprite-frame animation on a UI image (celebration bursts, animated icons): frames advance
// every `fSep` seconds, the run repeats `loop` times after the first pass, callbacks may sit on
// frames and on the end. It keeps playing while the game is paused: the frame time is the
// unscaled one whenever the time manager's scale is 0. An empty frame list plays nothing.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/resources/Sprite.h"
#include "engine/routine/Routine.h"
#include "ui/rewards/NumberShowWithAnim.h"

namespace engine {
class Image;
}

class UiAnimation : public engine::Script {
public:
    using delegateMovieEvent = std::function<void()>;
    // The real-time wait of the rolling number serves here too.
    using RoutineUtil = NumberShowWithAnim::RoutineUtil;

    std::vector<std::shared_ptr<engine::Sprite>> lSprites;
    float fSep = 0.083f;
    bool aotoPlay = true;
    int loop = 9999;  // repeats after the first pass; each new run starts from it
    int _loop = 0;    // repeats left in this run
    bool hideWhenStop = true;
    bool doPlay = false;
    int curFrame = 0;
    float fDelta = 0.0f;
    std::function<void()> finishAction;  // called each time playing stops at the end
    engine::Ref<engine::Image> shower;

    int FrameCount() const { return static_cast<int>(lSprites.size()); }
    float process() const;
    float showerWidth() const;
    float showerHeight() const;

    void StartPlay();
    void Play(int iFrame);
    // Plays from the first frame and keeps `backAction` for the end; the repeats left are kept.
    void PlayOnce(std::function<void()> backAction, bool finishShow);
    // One repeat for the next run; with `autoDestory` the object goes after one pass of real time.
    void PlayOnce(bool autoDestory);
    void PlayOnce() { PlayOnce(true); }
    void StopPlay();
    void Puase();
    // Per-frame events; the id removes the callback again.
    int RegistMovieEvent(int frame, delegateMovieEvent delEvent);
    void UnregistMovieEvent(int frame, int eventId);
    // Sends the named method to this object after `delay` seconds of unscaled time.
    void InvokeRealTime(std::string functionName, float delay);
    // Frames ordered by name, ignoring letter case first (a lower-case letter before its capital).
    void SortSprite();

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<UiAnimation>& t);

private:
    struct MovieEvent {
        int id;
        delegateMovieEvent callback;
    };
    void ShowImage(bool on);
    engine::Routine InvokeAfterRealTime(std::string functionName, float delay);

    std::map<int, std::vector<MovieEvent>> dMovieEvents;
    int nextEventId_ = 1;
};
