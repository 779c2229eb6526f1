#include "services/ads/FetchBackoff.h"

#include <algorithm>

void FetchBackoff::Failed() {
    if (waiting_) return;  // a retry is already due; a second failure report asks for no second one
    waiting_ = true;
    remaining_ = delay_;
    delay_ = std::min(delay_ * 2.0f, kMaxDelay);
}

void FetchBackoff::Succeeded() {
    waiting_ = false;
    remaining_ = 0.0f;
    delay_ = kFirstDelay;
}

bool FetchBackoff::Due(float realSeconds) {
    if (!waiting_) return false;
    remaining_ -= realSeconds;
    if (remaining_ > 0.0f) return false;
    waiting_ = false;
    return true;
}
