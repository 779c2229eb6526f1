#pragma once
// Camera picks return the same Ray that the physics queries take.
#include "engine/math/Ray.h"
