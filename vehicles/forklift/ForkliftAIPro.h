#pragma once
// Carried by the forklift model beside its driver; it has no behaviour of its own.
#include "engine/core/Script.h"

class ForkliftAIPro : public engine::Script {
public:
    static void Describe(engine::TypeBuilder<ForkliftAIPro>& t);
};
