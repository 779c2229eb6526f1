/*
 * Forwards the flag to a static call of the gesture kit and keeps no copy of it here.
 */
#include "vehicles/controls/UICompatibility.h"

#include "engine/reflect/TypeBuilder.h"
#include "kits/touch/TouchGestures.h"

void UICompatibility::SetCompatibility(bool on) { kits::TouchGestures::SetUICompatibility(on); }

void UICompatibility::Describe(engine::TypeBuilder<UICompatibility>& t) {
    t.Base<engine::Script>();
    t.Method("SetCompatibility", &UICompatibility::SetCompatibility);
}
