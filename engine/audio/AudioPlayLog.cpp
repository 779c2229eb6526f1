/*
 * Keeps a bounded, ordered history of audio events and answers queries by scanning it from oldest
 * to newest.
 */
#include "engine/audio/AudioPlayLog.h"

namespace engine {

void AudioPlayLog::Add(AudioEventKind kind, std::string clip, std::string source, double time) {
    // Making room before the push keeps the size at 4096 or less: event 4097 drops event 1.
    if (events_.size() >= kCapacity) events_.pop_front();
    events_.push_back({kind, std::move(clip), std::move(source), time});
}

int AudioPlayLog::Count(AudioEventKind kind, std::string_view clip) const {
    int count = 0;
    for (const AudioEvent& e : events_)
        if (e.kind == kind && (clip.empty() || e.clip == clip)) ++count;
    return count;
}

std::vector<std::string> AudioPlayLog::Clips(AudioEventKind kind) const {
    std::vector<std::string> clips;
    for (const AudioEvent& e : events_)
        if (e.kind == kind) clips.push_back(e.clip);
    return clips;
}

}  // namespace engine
