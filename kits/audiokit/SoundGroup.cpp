/*
 * Plays one named group of sounds on a small pool of audio sources. Play takes a voice from
 * TakeVoice, picks a clip and pitch from the group's own random sequence and starts it; Update
 * must then run each frame to move followed voices and carry fades on. Each voice keeps its volume
 * without the effects volume, so changes to that setting and fades are worked out from an unscaled
 * base.
 */
#include "kits/audiokit/SoundGroup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace kits {

// The seed is read from setup_, which is initialized first, since the parameter has been moved
// from. Setting the lowest bit keeps the seed from being zero, a state xorshift cannot leave.
SoundGroup::SoundGroup(SoundGroupSetup setup, engine::GameObject* owner)
    : setup_(std::move(setup)), owner_(owner), random_(std::hash<std::string>{}(setup_.name) | 1) {}

float SoundGroup::NextUnit() {
    // xorshift64: the group's own sequence, so sound picks never shift the game's random numbers.
    random_ ^= random_ << 13;
    random_ ^= random_ >> 7;
    random_ ^= random_ << 17;
    // The top 24 bits divided by 2^24 fit a float exactly, so the result can be 0 but stays below
    // 1.
    return static_cast<float>((random_ >> 40) / static_cast<double>(1ull << 24));
}

// Tries an idle voice, then a new one, then the oldest busy one. The pointer leads into voices_
// and holds only until that vector changes.
SoundGroup::Voice* SoundGroup::TakeVoice() {
    std::erase_if(voices_, [](const Voice& v) { return !v.source; });
    // A paused voice counts as busy, so its sound can still be resumed.
    for (Voice& v : voices_)
        if (!v.source->isPlaying() && !v.source->isPaused()) return &v;
    if (static_cast<int>(voices_.size()) < setup_.voices) {
        if (!holder_) {
            if (!owner_) return nullptr;
            engine::GameObject* holder = engine::GameObject::Create(setup_.name);
            holder->transform()->SetParent(owner_->transform(), false);
            holder_ = holder;
        }
        engine::GameObject* g = engine::GameObject::Create(setup_.name + " " + std::to_string(voices_.size()));
        g->transform()->SetParent(holder_->transform(), false);
        auto* source = g->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        Voice voice;
        voice.source = source;
        voices_.push_back(std::move(voice));
        return &voices_.back();
    }
    // Needs a limit of at least 1, so that the list is not empty here. With two busy voices
    // started as plays 5 and 6, the one from play 5 is taken.
    return &*std::min_element(voices_.begin(), voices_.end(),
                              [](const Voice& a, const Voice& b) { return a.startedAt < b.startedAt; });
}

engine::AudioSource* SoundGroup::Play(const SoundRequest& request, float effectsVolume) {
    if (setup_.clips.empty()) {
        engine::LogWarning("AudioManager: sound group '" + setup_.name + "' has no clip to play");
        return nullptr;
    }
    Voice* voice = TakeVoice();
    if (!voice) return nullptr;
    engine::AudioSource& source = *voice->source;
    source.Stop();
    // With two clips, a draw of 0.75 gives 1.5 and so index 1. The min keeps the index in range
    // whatever the rounding.
    const size_t pick = std::min(setup_.clips.size() - 1, static_cast<size_t>(NextUnit() * setup_.clips.size()));
    source.clip = setup_.clips[pick];
    source.loop = setup_.loop;
    // For a range of 0.9 to 1.1, a draw of 0.5 gives 1.0; a requested pitch of 2 then plays at
    // 2.0.
    const float spread = setup_.pitchMin + (setup_.pitchMax - setup_.pitchMin) * NextUnit();
    source.pitch = std::isfinite(request.pitch) ? request.pitch * spread : spread;
    voice->baseVolume = setup_.volume * (std::isfinite(request.volume) ? std::clamp(request.volume, 0.0f, 1.0f) : 1.0f);
    // A reused voice may have been stopped or taken over in mid-fade; without this reset Update
    // would go on fading the new sound.
    voice->fadeTotal = voice->fadeLeft = 0.0f;
    // A running count rather than a time, so sounds started in the same frame still have an order.
    voice->startedAt = ++plays_;
    voice->follow = request.follow;
    source.volume = voice->baseVolume * effectsVolume;
    source.spatialBlend = request.spatial ? 1.0f : 0.0f;
    engine::Transform* at = source.transform();
    // A transform to follow wins over a fixed position. The last branch moves a reused voice back
    // from wherever its previous sound left it.
    if (request.follow)
        at->SetPosition(request.follow->position());
    else if (request.spatial)
        at->SetPosition(request.position);
    else
        at->SetLocalPosition(engine::Vector3());
    if (request.delay > 0.0f)
        source.PlayDelayed(request.delay);
    else
        source.Play();
    return &source;
}

void SoundGroup::Stop() {
    for (Voice& v : voices_)
        if (v.source) {
            v.source->Stop();
            v.fadeTotal = v.fadeLeft = 0.0f;
        }
}

void SoundGroup::FadeOut(float seconds) {
    // Written this way round so that NaN also stops at once.
    if (!(seconds > 0.0f)) {
        Stop();
        return;
    }
    // A fadeTotal of 0 means no fade is running, so a second call does not restart or stretch one
    // under way. Paused voices are left out.
    for (Voice& v : voices_)
        if (v.source && v.source->isPlaying() && v.fadeTotal == 0.0f) v.fadeTotal = v.fadeLeft = seconds;
}

bool SoundGroup::IsPlaying() const {
    return std::any_of(voices_.begin(), voices_.end(), [](const Voice& v) { return v.source && v.source->isPlaying(); });
}

void SoundGroup::ApplyEffectsVolume(float effectsVolume) {
    // Fading voices are skipped because Update sets their volume from the effects volume it is
    // given.
    for (Voice& v : voices_)
        if (v.source && v.fadeTotal == 0.0f) v.source->volume = v.baseVolume * effectsVolume;
}

void SoundGroup::Update(float seconds, float effectsVolume) {
    for (Voice& v : voices_) {
        // A paused voice is passed over, so its fade stands still until it plays again.
        if (!v.source || !v.source->isPlaying()) continue;
        if (v.follow) v.source->transform()->SetPosition(v.follow->position());
        if (v.fadeTotal > 0.0f) {
            v.fadeLeft -= seconds;
            if (v.fadeLeft <= 0.0f) {
                v.source->Stop();
                v.fadeTotal = v.fadeLeft = 0.0f;
            } else {
                // With a base of 0.6, full effects volume and 0.5 of 1 second left, the volume is
                // 0.3.
                v.source->volume = v.baseVolume * effectsVolume * (v.fadeLeft / v.fadeTotal);
            }
        }
    }
}

}  // namespace kits
