// Templates and scene files as the object builder reads them: any text must build what it can,
// log the rest, and leave a world that runs a frame and tears down cleanly.
#include <cstddef>
#include <cstdint>

#include "engine/RegisterEngineTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialize/ObjectBuilder.h"
#include "engine/serialize/Template.h"
#include "engine/testing/TestWorld.h"
#include "fuzz/FuzzSupport.h"
#include "kits/KitTypes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    static bool registered = [] {
        engine::RegisterEngineTypes(engine::TypeRegistry::Global());
        kits::RegisterKitTypes(engine::TypeRegistry::Global());
        engine::RegisterSerializeTypes();
        return true;
    }();
    (void)registered;
    if (size == 0) return 0;
    // The first byte picks the reader; nested templates come from the shipped resources.
    const bool asScene = data[0] & 1;
    auto source = engine::Template::Parse(fuzz::Text(data + 1, size - 1), "fuzz.json");
    if (!source) return 0;
    engine::TestWorld world(std::filesystem::path(PARKWAY_RESOURCES_DIR));
    {
        engine::ObjectBuilder builder(world.world());
        if (asScene) {
            builder.BuildScene(source, engine::SceneManager::GetActiveScene());
        } else {
            builder.Build(source);
        }
        builder.Activate();
    }
    world.Step(2);
    return 0;
}
