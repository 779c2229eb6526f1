#pragma once
// An object tree stored as JSON (a car, a parking bay, a whole scene), built into live objects by
// Instantiate and the scene loader. Loaded from ".json" files through Resources::Load<Template>.
#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/Json.h"
#include "engine/resources/Asset.h"

namespace engine {

class Template : public Asset {
public:
    Json root;
    std::string file;  // where it was read from

    // Null, with an error naming the file and the line, when the text is not a JSON object.
    static std::shared_ptr<Template> Parse(std::string_view text, std::string file);
    // Wraps JSON made in code (tools, tests).
    static std::shared_ptr<Template> FromJson(Json root, std::string name);

    // How log lines name this template: its file, else its resource path.
    std::string label() const;
};

// Registers the template loader with Resources. Safe to call any number of times; the engine calls
// it at start-up and the builders call it before loading, so templates load however they are reached.
void RegisterSerializeTypes();

}  // namespace engine
