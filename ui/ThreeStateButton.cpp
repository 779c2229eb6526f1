/*
 * Finds the button's parts by child name and switches its overlay and dot. SetResPoint(true) on a
 * chosen button activates the dot's object while its image stays disabled, and a later
 * SetChoosed(false) reveals the dot without another call.
 */
#include "ui/ThreeStateButton.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/graphics/Image.h"

namespace {

// Searches direct children only; the first match wins when names repeat.
engine::GameObject* ChildNamed(engine::Transform* parent, std::string_view name) {
    for (engine::Transform* child : parent->children())
        if (child->gameObject()->name == name) return child->gameObject();
    return nullptr;
}

}  // namespace

void ThreeStateButton::FindReferences() {
    _button = GetComponent<engine::Button>();
    engine::GameObject* dot = ChildNamed(transform(), "RedPoint");
    // Null without the child or its image, and the methods below then skip the dot.
    redPoint = dot ? dot->GetComponent<engine::Image>() : nullptr;
    selectedObj = ChildNamed(transform(), "SelectedImage");
}

void ThreeStateButton::SetChoosed(bool setChoosed) {
    if (selectedObj) selectedObj->SetActive(setChoosed);
    if (redPoint) redPoint->SetEnabled(!setChoosed);
    // Recorded even when the overlay and the dot are both absent.
    choosed = setChoosed;
}

void ThreeStateButton::SetResPoint(bool setEnable) {
    if (redPoint) redPoint->gameObject()->SetActive(setEnable);
}

void ThreeStateButton::SetLight(bool isLight) {
    if (redPoint && redPoint->gameObject()->activeSelf() != isLight) redPoint->gameObject()->SetActive(isLight);
}

void ThreeStateButton::Describe(engine::TypeBuilder<ThreeStateButton>& t) {
    t.Base<engine::Script>();
    t.Field("_button", &ThreeStateButton::_button);
    t.Field("redPoint", &ThreeStateButton::redPoint);
    t.Field("selectedObj", &ThreeStateButton::selectedObj);
    t.Field("choosed", &ThreeStateButton::choosed);
    t.Method("SetChoosed", &ThreeStateButton::SetChoosed);
    t.Method("SetResPoint", &ThreeStateButton::SetResPoint);
    t.Method("SetLight", &ThreeStateButton::SetLight);
}
