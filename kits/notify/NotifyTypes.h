#pragma once
// Registration of the notification centre's types (it has no components of its own).
namespace engine {
class TypeRegistry;
}

namespace kits {

void RegisterNotifyTypes(engine::TypeRegistry& registry);

}  // namespace kits
