#pragma once
// A timeline of tweens and callbacks. Its tweens are driven by it alone: each starts (and takes
// its start value) when the timeline reaches it; callbacks fire when the timeline passes them
// going forward. Restart loops rewind the tweens (last first) before each new run.
#include <memory>
#include <vector>

#include "kits/tween/TweenCore.h"

namespace kits {

class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    // Each logs and ignores what cannot be added: a tween already running or in a sequence,
    // or anything once the sequence has started.
    void Insert(double at, const std::shared_ptr<TweenCore>& tween);
    void Append(const std::shared_ptr<TweenCore>& tween) { Insert(duration, tween); }
    void Join(const std::shared_ptr<TweenCore>& tween) { Insert(lastStart_, tween); }
    void Prepend(const std::shared_ptr<TweenCore>& tween);
    void AppendInterval(float seconds);
    void PrependInterval(float seconds);
    void InsertCallback(double at, Callback callback);
    void AppendCallback(Callback callback) { InsertCallback(duration, std::move(callback)); }
    void JoinCallback(Callback callback) { InsertCallback(lastStart_, std::move(callback)); }

protected:
    void Apply(int loop, float time) override;
    void OnNewRun(int loop) override;
    void OnKilled() override;

private:
    struct Entry {
        double start = 0.0;
        std::shared_ptr<TweenCore> tween;  // null for a callback
        Callback callback;
        bool fired = false;
        double local = -1.0;  // time last given to the tween, -1 before the first
    };
    bool Editable(const char* what) const;
    void Place(Entry e);
    void ShiftAll(double by);
    void MoveTo(double p);
    static double Span(const Entry& e);

    std::vector<Entry> entries_;
    double lastStart_ = 0.0;  // where Join puts things: the start of the last one added
    double at_ = 0.0;         // the timeline position last applied
};

}  // namespace kits
