#pragma once
// Registers the touch kit's components: D-pad and its buttons, the raw touch dispatcher, the pad.
namespace engine {
class TypeRegistry;
}

namespace kits {

void RegisterTouchTypes(engine::TypeRegistry& registry);

}  // namespace kits
