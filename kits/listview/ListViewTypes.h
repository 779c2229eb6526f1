/*
 * Declares the call that registers the list view's types, with TypeRegistry only forward-declared.
 */
#pragma once
namespace engine {
class TypeRegistry;
}

namespace kits {
void RegisterListViewTypes(engine::TypeRegistry& registry);
}
