#include "vehicles/traffic/AIWheel.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/TypeBuilder.h"

void AIWheel::Awake() {
    InvokeRepeating("rotationSelf", 0.08f, 0.02f);
}

void AIWheel::rotationSelf() {
    if (!iswalk) return;
    // Turned about the local x axis rather than through the Euler angles, which fold back at 90.
    transform()->SetLocalRotation(transform()->localRotation() * engine::Quaternion::AngleAxis(speed, engine::Vector3::right()));
}

void AIWheel::Describe(engine::TypeBuilder<AIWheel>& t) {
    t.Base<engine::Script>();
    t.Field("speed", &AIWheel::speed);
    t.Field("iswalk", &AIWheel::iswalk);
    t.Method("rotationSelf", &AIWheel::rotationSelf);
}
