/*
 * Registers LocalAdPanel under its class name; LocalAdNetwork is a plain singleton and needs no
 * entry.
 */
#include "kits/ads/AdsTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "kits/ads/LocalAdPanel.h"

namespace kits {

void RegisterAdsTypes(engine::TypeRegistry& registry) {
    registry.Register<LocalAdPanel>("LocalAdPanel");
}

}  // namespace kits
