#include "kits/tween/Sequence.h"

namespace kits {

Sequence& Sequence::Append(const Tween& tween) {
    if (sequence_) sequence_->Append(tween.core());
    return *this;
}
Sequence& Sequence::Join(const Tween& tween) {
    if (sequence_) sequence_->Join(tween.core());
    return *this;
}
Sequence& Sequence::Insert(float at, const Tween& tween) {
    if (sequence_) sequence_->Insert(at, tween.core());
    return *this;
}
Sequence& Sequence::Prepend(const Tween& tween) {
    if (sequence_) sequence_->Prepend(tween.core());
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    if (sequence_) sequence_->AppendInterval(seconds);
    return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
    if (sequence_) sequence_->PrependInterval(seconds);
    return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (sequence_) sequence_->AppendCallback(std::move(fn));
    return *this;
}
Sequence& Sequence::JoinCallback(std::function<void()> fn) {
    if (sequence_) sequence_->JoinCallback(std::move(fn));
    return *this;
}
Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    if (sequence_) sequence_->InsertCallback(at, std::move(fn));
    return *this;
}

}  // namespace kits
