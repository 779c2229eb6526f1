#pragma once
// Registers the screenshot gallery's scene components.
namespace engine {
class TypeRegistry;
}

void RegisterGalleryTypes(engine::TypeRegistry& registry);
