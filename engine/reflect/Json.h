#pragma once
// The JSON value type of templates, scenes and game data. Ordered: member order is kept.
#include <nlohmann/json.hpp>

namespace engine {
using Json = nlohmann::ordered_json;
}
