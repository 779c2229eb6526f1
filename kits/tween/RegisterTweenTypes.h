#pragma once
// The tween kit has no components; this registers its choices (ease, loop kind, clock, rotate
// mode) by name so components can keep them in template fields.
namespace engine {
class TypeRegistry;
}

namespace kits {

void RegisterTweenTypes(engine::TypeRegistry& registry);

}  // namespace kits
