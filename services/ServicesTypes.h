#pragma once
// Registers the services' component types (façade, component base, analytics, rate-me).
namespace engine {
class TypeRegistry;
}

void RegisterServicesTypes(engine::TypeRegistry& registry);
