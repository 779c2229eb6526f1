#pragma once
// When a failed ad load is asked for again: 2 s after the first failure, doubling up to a minute,
// back to 2 s after a load succeeds. Offline the network fails every request at once; fetching
// again at once would be a request storm.
class FetchBackoff {
public:
    static constexpr float kFirstDelay = 2.0f;
    static constexpr float kMaxDelay = 60.0f;

    // A load failed: a retry becomes due after the current delay, and the delay doubles.
    void Failed();
    // A load succeeded: nothing due, the delay starts over.
    void Succeeded();
    // Advances by real seconds; true once when the retry is due.
    bool Due(float realSeconds);
    bool waiting() const { return waiting_; }
    float nextDelay() const { return delay_; }

private:
    float delay_ = kFirstDelay;
    float remaining_ = 0.0f;
    bool waiting_ = false;
};
