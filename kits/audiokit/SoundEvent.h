#pragma once
// Plays sound groups of the audio manager when things happen to its object: a list of
// (event kind, group) entries. It also answers the UI show and hide messages ("OMBRAUIShow",
// "OMBRAUIHide") with its two UI groups when their switches are on. Game code can fire any kind,
// its own included, through Fire. Like any pointer handler it takes presses on its own object;
// it does not take drags (that would steal them from scroll views), so Drag is fired by name.
#include <string>
#include <vector>

#include "engine/core/Script.h"
#include "engine/ui/events/EventHandlers.h"
#include "kits/audiokit/SoundEventKind.h"

namespace kits {

struct SoundEventEntry {
    SoundEventKind kind = SoundEventKind::Start;
    std::string soundGroup;
    float volume = 1.0f;
    float pitch = 1.0f;
    float delay = 0.0f;  // seconds of real time

    static void Describe(engine::TypeBuilder<SoundEventEntry>& t);
};

class SoundEvent : public engine::Script,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerClickHandler,
                   public engine::IDropHandler {
public:
    std::vector<SoundEventEntry> events;

    // UI sounds for the show / hide animations of the object's tweens.
    std::string uishowSound;
    std::string uihideSound;
    bool useuishowSound = false;
    bool useuihidesound = false;

    // Plays every entry of that kind; answers how many sounds started.
    int Fire(SoundEventKind kind);
    void PlaySoundEvent(int kind) { Fire(static_cast<SoundEventKind>(kind)); }

    void OMBRAUIShow();
    void OMBRAUIHide();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnCollisionEnter(engine::Collision& collision) override;
    void OnCollisionExit(engine::Collision& collision) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnDrop(engine::PointerEventData& eventData) override;

    static void Describe(engine::TypeBuilder<SoundEvent>& t);

private:
    // `extraGroup` plays first, as an entry of `kind` with default settings.
    int Play(SoundEventKind kind, const std::string& extraGroup, bool mayCreateManager);
};

}  // namespace kits
