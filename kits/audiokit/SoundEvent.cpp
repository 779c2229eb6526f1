/*
 * Turns engine callbacks, UI messages and direct calls into sounds by matching an event kind
 * against the entries in the list. The callbacks go through Fire, which decides whether the audio
 * manager may be created; the two UI messages call Play directly with an extra group. Play does
 * the matching, asks the manager for each sound and counts those that started. Drag and Custom
 * have no callback here and must be fired by a caller.
 */
#include "kits/audiokit/SoundEvent.h"

#include "engine/reflect/TypeBuilder.h"
#include "kits/audiokit/AudioManager.h"

namespace kits {

int SoundEvent::Play(SoundEventKind kind, const std::string& extraGroup, bool mayCreateManager) {
    // Whether there is anything to play is settled first, so an object with no matching entry
    // neither looks for a manager nor creates one.
    bool wanted = !extraGroup.empty();
    for (const SoundEventEntry& e : events) wanted = wanted || (e.kind == kind && !e.soundGroup.empty());
    if (!wanted) return 0;
    // Instance creates a manager when there is none, while TryInstance answers null, which ends
    // the call with 0.
    AudioManager* manager = mayCreateManager ? AudioManager::Instance() : AudioManager::TryInstance();
    if (!manager) return 0;
    int started = 0;
    // A group that yields no voice is not counted. With an extra group and two matching entries,
    // one of them naming an unknown group, the answer is 2.
    if (!extraGroup.empty() && manager->PlaySound(extraGroup)) ++started;
    for (const SoundEventEntry& e : events)
        if (e.kind == kind && !e.soundGroup.empty() && manager->PlaySound(e.soundGroup, e.volume, e.pitch, e.delay))
            ++started;
    return started;
}

int SoundEvent::Fire(SoundEventKind kind) {
    // Going away must not bring a manager into being (the world may be tearing down).
    const bool leaving = kind == SoundEventKind::Disable || kind == SoundEventKind::Destroy;
    // For Disable and Destroy the sounds still play if a manager exists already.
    return Play(kind, {}, !leaving);
}

void SoundEvent::OMBRAUIShow() {
    // The switch governs the whole message: when off, the UIShow entries in the list stay silent
    // too. When on with an empty group name, those entries still play. Fire(UIShow) plays the
    // entries alone, whatever the switch says.
    if (useuishowSound) Play(SoundEventKind::UIShow, uishowSound, true);
}

void SoundEvent::OMBRAUIHide() {
    if (useuihidesound) Play(SoundEventKind::UIHide, uihideSound, true);
}

void SoundEvent::Start() { Fire(SoundEventKind::Start); }
void SoundEvent::OnEnable() { Fire(SoundEventKind::Enable); }
void SoundEvent::OnDisable() { Fire(SoundEventKind::Disable); }
void SoundEvent::OnDestroy() { Fire(SoundEventKind::Destroy); }
// The other collider is ignored, so an entry answers contact with anything that triggers the
// callback.
void SoundEvent::OnTriggerEnter(engine::Collider&) { Fire(SoundEventKind::TriggerEnter); }
void SoundEvent::OnTriggerExit(engine::Collider&) { Fire(SoundEventKind::TriggerExit); }
void SoundEvent::OnCollisionEnter(engine::Collision&) { Fire(SoundEventKind::CollisionEnter); }
void SoundEvent::OnCollisionExit(engine::Collision&) { Fire(SoundEventKind::CollisionExit); }
void SoundEvent::OnPointerEnter(engine::PointerEventData&) { Fire(SoundEventKind::PointerEnter); }
void SoundEvent::OnPointerExit(engine::PointerEventData&) { Fire(SoundEventKind::PointerExit); }
void SoundEvent::OnPointerDown(engine::PointerEventData&) { Fire(SoundEventKind::PointerDown); }
void SoundEvent::OnPointerUp(engine::PointerEventData&) { Fire(SoundEventKind::PointerUp); }
void SoundEvent::OnPointerClick(engine::PointerEventData&) { Fire(SoundEventKind::PointerClick); }
void SoundEvent::OnDrop(engine::PointerEventData&) { Fire(SoundEventKind::Drop); }

void SoundEventEntry::Describe(engine::TypeBuilder<SoundEventEntry>& t) {
    t.Field("kind", &SoundEventEntry::kind);
    t.Field("soundGroup", &SoundEventEntry::soundGroup);
    t.Field("volume", &SoundEventEntry::volume);
    t.Field("pitch", &SoundEventEntry::pitch);
    t.Field("delay", &SoundEventEntry::delay);
}

// These strings are the names by which reflection reaches the members, so they must match what
// stored data and messages use, odd capitals included.
void SoundEvent::Describe(engine::TypeBuilder<SoundEvent>& t) {
    t.Base<engine::Script>();
    t.Field("events", &SoundEvent::events);
    t.Field("uishowSound", &SoundEvent::uishowSound);
    t.Field("uihideSound", &SoundEvent::uihideSound);
    t.Field("useuishowSound", &SoundEvent::useuishowSound);
    t.Field("useuihidesound", &SoundEvent::useuihidesound);
    t.Method("OMBRAUIShow", &SoundEvent::OMBRAUIShow);
    t.Method("OMBRAUIHide", &SoundEvent::OMBRAUIHide);
    t.Method("PlaySoundEvent", &SoundEvent::PlaySoundEvent);
}

}  // namespace kits
