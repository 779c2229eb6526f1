/*
 * Puts the arrow on its carrier each frame, turns it to the mission target and then works out the
 * tilt, which the next frame applies. Hiding sets the scale to zero and leaves the object active,
 * so the update goes on and can show it again.
 */
#include "levels/hud/MissionArrow.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/serialize/AssetCodec.h"

using engine::Vector3;

void MissionArrow::ChangeColor(const engine::Color& color) {
    if (arrowMat) {
        arrowMat->SetColor("_Color", color);
    } else if (auto* renderer = gameObject()->GetComponentInChildren<engine::Renderer>(true)) {
        if (auto material = renderer->material()) material->SetColor("_Color", color);
    }
}

void MissionArrow::LateUpdate() {
    engine::Transform* self = transform();
    if (!lookTarget) {
        self->SetLocalScale(Vector3::zero());
        return;
    }
    if (target) self->SetPosition(target->position());
    self->LookAt(lookTarget->position());
    // Keeps the yaw alone, which clears last frame's tilt before the offset is added.
    self->SetEulerAngles({0.0f, self->eulerAngles().y, 0.0f});
    self->Rotate(angleOffset);

    Vector3 flatTarget = lookTarget->position();
    // Height is taken out, so a target far above or below counts by its map distance.
    flatTarget.y = self->position().y;
    float distance = Vector3::Distance(self->position(), flatTarget);
    bool visible = show && distance >= kNearestShown && distance <= kFarthestShown;
    self->SetLocalScale(visible ? Vector3::one() : Vector3::zero());

    if (!target) return;
    Vector3 heading = target->forward();
    heading.y = 0;
    Vector3 pointing = self->forward();
    pointing.y = 0;
    // 1 along or against the heading, 0 straight across. At 45 degrees it is 0.5, giving a pitch
    // of 7.5 and a roll of 10 with the default values.
    float sideways = std::fabs(Vector3::Angle(heading.normalized(), pointing.normalized()) - 90.0f) / 90.0f;
    angleOffset.x = sideways * value1;
    angleOffset.z = (1.0f - sideways) * value2;
}

void MissionArrow::Describe(engine::TypeBuilder<MissionArrow>& t) {
    t.Base<engine::Script>();
    t.Field("target", &MissionArrow::target);
    t.Field("lookTarget", &MissionArrow::lookTarget);
    t.Field("value1", &MissionArrow::value1);
    t.Field("value2", &MissionArrow::value2);
    t.Field("show", &MissionArrow::show);
    t.Field("arrowMat", &MissionArrow::arrowMat);
}
