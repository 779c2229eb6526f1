#pragma once
// The components of the developer test scenes and their menu.
namespace engine {
class TypeRegistry;
}

void RegisterTestScenesTypes(engine::TypeRegistry& registry);
