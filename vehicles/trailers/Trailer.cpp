/*
 * Runs a towed body from its saved pose to its place at the top of the scene, and mirrors lamp
 * states onto it. Start restores the pose, switches the lamps off and schedules LeaveTemplate.
 * After that, TrackLightState drives the four lamps through their setters, which share SetLamp.
 * SaveData and SearchLightObject fill the fields that Start and the setters rely on.
 */
#include "vehicles/trailers/Trailer.h"

#include <functional>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "vehicles/trailers/ItemsShow.h"

namespace {
bool Lit(engine::GameObject* source) { return source && source->activeSelf(); }
}  // namespace

void Trailer::SetLamp(engine::GameObject* lamp, bool on) {
    // A lamp that is not assigned is skipped, and one already in the wanted state is left alone,
    // so calling this every frame costs no repeated activation.
    if (lamp && lamp->activeSelf() != on) lamp->SetActive(on);
}

void Trailer::TrackLightState(engine::GameObject* leftFlash, engine::GameObject* rightFlash,
                              engine::GameObject* backRun, engine::GameObject* brake) {
    SetLeftBackLight(Lit(leftFlash));
    SetRightBackLight(Lit(rightFlash));
    SetBackRunLight(Lit(backRun));
    SetBreakLight(Lit(brake));
}

void Trailer::SetLeftBackLight(bool on) { SetLamp(leftBackLight.get(), on); }
void Trailer::SetRightBackLight(bool on) { SetLamp(rightBackLight.get(), on); }
void Trailer::SetBackRunLight(bool on) { SetLamp(backRunLight.get(), on); }
void Trailer::SetBreakLight(bool on) { SetLamp(breakLight.get(), on); }

void Trailer::setItemPosition(int number, engine::Transform* item) {
    // Without a display the item is neither moved nor stripped of its mesh.
    if (!itemsShow) {
        engine::LogError(gameObject()->name + ": Trailer has no cargo spots, the item stays where it is", this);
        return;
    }
    itemsShow->setIteMShow(number, item);
}

void Trailer::SaveData() {
    pos = transform()->localPosition();
    angle = transform()->localEulerAngles();
}

void Trailer::SearchLightObject() {
    // Held in a std::function so that the lambda can call itself by name. It tests children only,
    // so the trailer's own name never counts, and it goes depth first.
    std::function<void(engine::Transform*)> visit = [&](engine::Transform* t) {
        for (engine::Transform* child : t->children()) {
            const std::string& name = child->gameObject()->name;
            // Names must match exactly, including case. A field whose name is not found keeps its
            // earlier value.
            if (name == "LeftLight") leftBackLight = child->gameObject();
            if (name == "RightLight") rightBackLight = child->gameObject();
            if (name == "BackLight") backRunLight = child->gameObject();
            if (name == "BreakLight") breakLight = child->gameObject();
            visit(child);
        }
    };
    visit(transform());
}

void Trailer::Start() {
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        // Without a centre object the rigid body keeps the centre of mass it has.
        if (center) body->SetCenterOfMass(center->localPosition());
        // Held still by physics until hooking makes it dynamic again.
        body->SetIsKinematic(true);
    } else {
        engine::LogError(gameObject()->name + ": Trailer has no Rigidbody, it cannot be towed", this);
    }
    // The saved pose is relative to the parent, so it is applied while the trailer is still under
    // the template; after LeaveTemplate the same numbers would mean a world pose.
    transform()->SetLocalPosition(pos);
    transform()->SetLocalEulerAngles(angle);
    // Four null sources count as unlit, so the trailer starts with its lamps off.
    TrackLightState(nullptr, nullptr, nullptr, nullptr);
    // The method is looked up by this string, so it must stay equal to the name registered in
    // Describe. The delay is half a second.
    Invoke("LeaveTemplate", kLeaveTemplateDelay);
}

void Trailer::LeaveTemplate() { transform()->SetParent(nullptr, true); }

void Trailer::Describe(engine::TypeBuilder<Trailer>& t) {
    t.Base<engine::Script>();
    t.Field("center", &Trailer::center);
    t.Field("pos", &Trailer::pos);
    t.Field("angle", &Trailer::angle);
    t.Field("leftBackLight", &Trailer::leftBackLight);
    t.Field("rightBackLight", &Trailer::rightBackLight);
    t.Field("backRunLight", &Trailer::backRunLight);
    t.Field("breakLight", &Trailer::breakLight);
    t.Field("itemsShow", &Trailer::itemsShow);
    t.Method("SetLeftBackLight", &Trailer::SetLeftBackLight);
    t.Method("SetRightBackLight", &Trailer::SetRightBackLight);
    t.Method("SetBackRunLight", &Trailer::SetBackRunLight);
    t.Method("SetBreakLight", &Trailer::SetBreakLight);
    t.Method("SaveData", &Trailer::SaveData);
    t.Method("SearchLightObject", &Trailer::SearchLightObject);
    t.Method("LeaveTemplate", &Trailer::LeaveTemplate);
}
