#pragma once
// A button's click: when it starts it gives its object a non-looping audio source holding the
// clip, and a press plays it.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/ui/events/EventHandlers.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class ButtonSound : public engine::Script, public engine::IPointerDownHandler {
public:
    std::shared_ptr<engine::AudioClip> click;
    engine::Ref<engine::AudioSource> source;

    void Start() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;

    static void Describe(engine::TypeBuilder<ButtonSound>& t);

protected:
    // The source was just made.
    virtual void SourceMade(engine::AudioSource&) {}
};
