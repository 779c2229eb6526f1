/*
 * Registers the player's sound modes by name, then the player class itself, whose fields and
 * methods come from VideoPlayer::Describe.
 */
#include "kits/video/VideoTypes.h"

#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeRegistry.h"
#include "kits/video/VideoPlayer.h"

namespace kits {

void RegisterVideoTypes(engine::TypeRegistry& registry) {
    using Mode = VideoPlayer::AudioOutputMode;
    // Each string is paired with its value by hand; a swapped pair would still compile.
    engine::RegisterEnum<Mode>({{"None", Mode::None},
                                {"AudioSource", Mode::AudioSource},
                                {"Direct", Mode::Direct},
                                {"APIOnly", Mode::APIOnly}});
    registry.Register<VideoPlayer>();
}

}  // namespace kits
