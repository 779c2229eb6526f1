/*
 * Aims the root at its target and copies the resulting rotation to that target, then refreshes the
 * connected items. Init and each refresh take this same path, and the editor set-up ends in it, so
 * a newly found target is aligned at once.
 */
#include "vehicles/joints/TowardSupportItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace JointItems {

void TowardSupportItem::Reset() {
    if (engine::Transform* parent = transform()->parent()) {
        std::string name = gameObject()->name;
        if (auto at = name.find("Root"); at != std::string::npos) name.replace(at, 4, "Target");
        targetConnect = parent->Find(name);
    }
    itemRoot = transform();
    Init();
}

void TowardSupportItem::Init() { FreshItem(); }

void TowardSupportItem::FreshItem() {
    TowardLookAtForward();
    FreshConnectedItem();
}

void TowardSupportItem::TowardLookAtForward() {
    engine::Transform* root = Root();
    if (!root || !targetConnect) return;
    // Passing the root's own up direction keeps its roll close to what it was.
    root->LookAt(targetConnect->position(), root->up());
    // The adjustment follows the look, which would overwrite it, and comes before the copy, so the
    // target receives it too.
    if (rotationAdjust) root->Rotate(rotationAdjustValue, engine::Space::Self);
    targetConnect->SetRotation(root->rotation());
}

void TowardSupportItem::Describe(engine::TypeBuilder<TowardSupportItem>& t) {
    t.Base<JointItem>();
    t.Field("targetConnect", &TowardSupportItem::targetConnect);
    t.Field("rotationAdjust", &TowardSupportItem::rotationAdjust);
    t.Field("rotationAdjustValue", &TowardSupportItem::rotationAdjustValue);
    t.Method("TowardLookAtForward", &TowardSupportItem::TowardLookAtForward);
}

}  // namespace JointItems
