#pragma once
// Registers the vehicle extras, the camera and transform helpers and the figures bent by
// inverse kinematics.
namespace engine {
class TypeRegistry;
}

void RegisterExtrasTypes(engine::TypeRegistry& registry);
