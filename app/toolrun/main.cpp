// toolrun: runs one labelled level-tool action on a template or scene file (see tools/run/ToolRun.h).
#include <cstdio>
#include <string>
#include <vector>

#include "engine/RegisterEngineTypes.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/RegisterGameTypes.h"
#include "kits/KitTypes.h"
#include "tools/run/ToolRun.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    ToolRunRequest request;
    std::string error;
    if (!ParseToolRunArgs(args, request, error)) {
        std::fprintf(stderr, "toolrun: %s\n", error.c_str());
        return 2;
    }
    // The tools edit files; they never touch a player's stored settings.
    engine::Prefs::Use(engine::Prefs::InMemory());
    auto& types = engine::TypeRegistry::Global();
    engine::RegisterEngineTypes(types);
    kits::RegisterKitTypes(types);
    RegisterGameTypes(types);
    return RunTool(request);
}
