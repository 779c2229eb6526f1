#pragma once
// Pays a rewarded video once: a show is opened when its video is asked for, and the first reward
// report that finds it open closes it. A second report of the same show, or a report with no show
// asked for, pays nothing. Taps while a show is open join it rather than opening another.
class RewardShowGuard {
public:
    void Open() { open_ = true; }
    // True once per opened show.
    bool Take() {
        bool was = open_;
        open_ = false;
        return was;
    }
    bool IsOpen() const { return open_; }

private:
    bool open_ = false;
};
