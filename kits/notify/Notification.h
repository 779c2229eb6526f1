#pragma once
// One posted notification: who posted it, its name and an optional value. Observers receive it as
// the argument of their method of the same name.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/MethodArg.h"

namespace kits {

struct Notification {
    engine::Ref<engine::Component> sender;
    std::string name;
    engine::MethodArg data;
};

}  // namespace kits
