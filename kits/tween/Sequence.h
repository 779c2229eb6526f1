#pragma once
// A handle to a sequence: tweens and callbacks placed on one timeline.
//   Sequence s = Tweens::NewSequence();
//   s.Append(fadeIn).AppendInterval(1).Append(fadeOut).Insert(0, grow).AppendCallback(done);
#include "kits/tween/SequenceCore.h"
#include "kits/tween/Tween.h"

namespace kits {

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceCore> core) : Tween(core), sequence_(std::move(core)) {}

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);     // at the start of the last one added
    Sequence& Insert(float at, const Tween& tween);
    Sequence& Prepend(const Tween& tween);  // everything else moves later
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& JoinCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);

private:
    std::shared_ptr<SequenceCore> sequence_;
};

}  // namespace kits
