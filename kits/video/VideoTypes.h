#pragma once
// Registration of the video kit's types.
namespace engine {
class TypeRegistry;
}

namespace kits {

void RegisterVideoTypes(engine::TypeRegistry& registry);

}  // namespace kits
