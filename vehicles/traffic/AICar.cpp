/*
 * Steers a car from road point to road point: the frame update turns it and picks the next point,
 * and the physics step drives it wherever it then faces. The transform's rotation is the only link
 * between the two.
 */
#include "vehicles/traffic/AICar.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "vehicles/traffic/RoadPoint.h"

void AICar::Awake() {
    body_ = gameObject()->GetComponent<engine::Rigidbody>();
}

void AICar::Update() {
    RoadPoint* goal = point.get();
    if (!goal) return;
    engine::Transform* self = transform();
    const engine::Vector3 to = goal->transform()->position() - self->position();
    // Measured from the z axis towards x: a point 10 to the right and 10 ahead gives 45 degrees.
    // Height is left out, so the car also turns back to level.
    const float yaw = std::atan2(to.x, to.z) * engine::Mathf::Rad2Deg;
    saveangle = {0.0f, yaw, 0.0f};
    oldRotation = self->eulerAngles();
    self->SetRotation(engine::Quaternion::RotateTowards(self->rotation(), engine::Quaternion::Euler(saveangle),
                                                        100.0f * engine::Time::deltaTime));
    // When next is null, steering ends but FixedUpdate keeps driving straight on.
    if (engine::Vector3::Distance(self->position(), goal->transform()->position()) < 3.0f) point = goal->next;
}

void AICar::FixedUpdate() {
    engine::Rigidbody* body = body_.get();
    if (!body) return;
    body->SetVelocity(transform()->forward() * 10.0f);
    body->AddForce(-transform()->up() * 10000.0f);
}

void AICar::Describe(engine::TypeBuilder<AICar>& t) {
    t.Base<engine::Script>();
    t.Field("point", &AICar::point);
}
