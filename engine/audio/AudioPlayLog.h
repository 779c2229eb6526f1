#pragma once
// What the audio sources of a world did, in order: plays, one-shots, stops, pauses and natural
// ends, each with the clip and the object. Tests read it to see what was heard; it keeps only the
// newest entries so a long session does not grow it without bound.
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AudioEventKind { Play, PlayOneShot, Stop, Pause, UnPause, End };

struct AudioEvent {
    AudioEventKind kind = AudioEventKind::Play;
    std::string clip;    // the clip's name, empty when none
    std::string source;  // name of the source's object
    double time = 0.0;   // real time since start-up
};

class AudioPlayLog {
public:
    static constexpr size_t kCapacity = 4096;

    void Add(AudioEventKind kind, std::string clip, std::string source, double time);
    const std::deque<AudioEvent>& events() const { return events_; }
    // How many entries of that kind name the clip (every clip when clip is empty).
    int Count(AudioEventKind kind, std::string_view clip = {}) const;
    // The clips of every entry of that kind, oldest first.
    std::vector<std::string> Clips(AudioEventKind kind) const;
    void Clear() { events_.clear(); }

private:
    std::deque<AudioEvent> events_;
};

}  // namespace engine
