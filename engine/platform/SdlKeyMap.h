#pragma once
// The engine key for an SDL key symbol (an int here, so no SDL header is needed to include this).
#include "engine/input/KeyCode.h"

namespace engine {

KeyCode KeyFromSdl(int sdlKeycode);

}  // namespace engine
