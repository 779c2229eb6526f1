/*
 * Makes one Register call for each of four component types, on whatever registry the caller passes
 * in, and keeps no state.
 */
#include "kits/touch/RegisterTouchTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "kits/touch/Dpad.h"
#include "kits/touch/DpadButton.h"
#include "kits/touch/TouchDispatcher.h"
#include "kits/touch/TouchPad.h"

namespace kits {

void RegisterTouchTypes(engine::TypeRegistry& registry) {
    registry.Register<DpadButton>();
    registry.Register<Dpad>();
    registry.Register<TouchDispatcher>();
    registry.Register<TouchPad>();
}

}  // namespace kits
