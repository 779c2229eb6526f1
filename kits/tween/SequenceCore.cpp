#include "kits/tween/SequenceCore.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"

namespace kits {

SequenceCore::SequenceCore() { ease = Ease::Linear; }

bool SequenceCore::Editable(const char* what) const {
    if (!started() && active()) return true;
    engine::LogWarning(std::string("Sequence ") + what + ": the sequence has already started; ignored");
    return false;
}

double SequenceCore::Span(const Entry& e) { return e.tween ? e.tween->delay + e.tween->FullDuration() : 0.0; }

void SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
    if (!Editable("Insert")) return;
    if (!tween || !tween->active() || tween->started() || tween->nested() || tween.get() == this) {
        engine::LogError("Sequence Insert: only a new tween that is in no other sequence can be added; ignored");
        return;
    }
    if (tween->loops < 0) {
        engine::LogWarning("Sequence Insert: endless loops cannot be nested; the tween runs once");
        tween->loops = 1;
    }
    tween->MarkNested();
    at = std::max(0.0, at);
    Entry e;
    e.start = at;
    e.tween = tween;
    double end = at + Span(e);
    Place(std::move(e));
    duration = static_cast<float>(std::max<double>(duration, end));
    lastStart_ = at;
}

void SequenceCore::Place(Entry e) {
    // Timeline order, ties in the order added: a tween that ends where another starts on the
    // same property is applied before the later one takes its start value.
    auto at = std::upper_bound(entries_.begin(), entries_.end(), e.start,
                               [](double start, const Entry& x) { return start < x.start; });
    entries_.insert(at, std::move(e));
}

void SequenceCore::ShiftAll(double by) {
    for (Entry& e : entries_) e.start += by;
    duration += static_cast<float>(by);
}

void SequenceCore::Prepend(const std::shared_ptr<TweenCore>& tween) {
    if (!Editable("Prepend") || !tween) return;
    double span = tween->delay + (tween->loops < 0 ? tween->RunDuration() : tween->FullDuration());
    ShiftAll(span);
    Insert(0.0, tween);
}

void SequenceCore::AppendInterval(float seconds) {
    if (Editable("AppendInterval")) duration += std::max(0.0f, seconds);
}

void SequenceCore::PrependInterval(float seconds) {
    if (Editable("PrependInterval")) ShiftAll(std::max(0.0f, seconds));
}

void SequenceCore::InsertCallback(double at, Callback callback) {
    if (!Editable("InsertCallback")) return;
    Entry e;
    e.start = std::max(0.0, at);
    e.callback = std::move(callback);
    double start = e.start;
    Place(std::move(e));
    duration = static_cast<float>(std::max<double>(duration, start));
    lastStart_ = start;
}

void SequenceCore::Apply(int loop, float time) {
    // Uneased timelines use the time itself, free of the rounding of a 0..1 round trip.
    if (ease == Ease::Linear && !customEase) {
        bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
        MoveTo(backwards ? static_cast<double>(duration) - time : static_cast<double>(time));
        return;
    }
    MoveTo(static_cast<double>(Progress(loop, time)) * duration);
}

void SequenceCore::OnNewRun(int) {
    if (loopType == LoopType::Yoyo) return;  // back and forth runs are continuous
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (it->tween && it->tween->started()) it->tween->Rewind();
        it->fired = false;
        it->local = -1.0;
    }
    at_ = 0.0;
}

void SequenceCore::MoveTo(double p) {
    if (p >= at_) {
        for (size_t i = 0; i < entries_.size(); ++i) {
            Entry& e = entries_[i];
            if (p < e.start) continue;
            if (!e.tween) {
                if (e.fired) continue;
                e.fired = true;
                Fire(e.callback, "sequence");
                if (!active()) return;
                continue;
            }
            double local = std::min(p - e.start, Span(e));
            if (local <= e.local) continue;
            e.local = local;
            e.tween->GotoNested(local);
        }
    } else {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if (!it->tween) {
                if (p < it->start) it->fired = false;  // fires again on the next forward pass
                continue;
            }
            if (!it->tween->started()) continue;
            double local = std::max(p - it->start, 0.0);
            if (local >= it->local) continue;
            it->local = local;
            it->tween->GotoNested(local);
        }
    }
    at_ = p;
}

void SequenceCore::OnKilled() {
    for (Entry& e : entries_)
        if (e.tween) e.tween->Kill(false);
}

}  // namespace kits
