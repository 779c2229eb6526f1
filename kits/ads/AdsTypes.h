/*
 * Declares the ad kit's registration function, with the registry only forward-declared.
 */
#pragma once
namespace engine {
class TypeRegistry;
}

namespace kits {
void RegisterAdsTypes(engine::TypeRegistry& registry);
}
