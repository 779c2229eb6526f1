/*
 * Ties a screenshot record to an Image: Load takes a record, ReLoad decodes it through the manager
 * and puts its sprite on the image, and Clear shows the empty look. The position methods let the
 * strip move the page along x and ask whether it is at the viewing point.
 */
#include "gallery/MobileScreenshotElement.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "gallery/MobileScreenshotManager.h"
#include "gallery/MobileScreenshotScrollView.h"

void MobileScreenshotElement::Awake() {
    FindImage();
}

// Looks the image up on first need and keeps it, so Load also works before Awake has run.
engine::Image* MobileScreenshotElement::FindImage() {
    if (!image) image = GetComponent<engine::Image>();
    return image.get();
}

void MobileScreenshotElement::Load(const std::shared_ptr<ScreenshotData>& targetData) {
    if (!manager) manager = MobileScreenshotManager::Instance();
    engine::Image* shown = FindImage();
    // An equal record is not enough to skip the work: its sprite may have been dropped or decoded
    // anew, and the image must show the current one.
    if (ScreenshotData::Equals(data.get(), targetData.get()) &&
        (!targetData || (shown && shown->sprite == targetData->sprite)))
        return;
    data = targetData;
    ReLoad();
}

void MobileScreenshotElement::ReLoad() {
    if (ScreenshotData::IsNullOrEmpty(data)) {
        Clear();
        return;
    }
    engine::Image* shown = FindImage();
    if (!shown) return;
    // ReLoad can be called without Load before it, so the manager may still be unset here.
    MobileScreenshotManager* owner = manager ? manager.get() : MobileScreenshotManager::Instance();
    shown->sprite = data->Load(*owner);
    // A picture that did not decode keeps the empty look rather than a blank white card.
    shown->color = shown->sprite ? engine::Color::white() : emptyColor;
}

// Only the look is emptied; data keeps its record, and ReLoad can show it again.
void MobileScreenshotElement::Clear() {
    if (engine::Image* shown = FindImage()) {
        shown->sprite = nullptr;
        shown->color = emptyColor;
    }
}

float MobileScreenshotElement::Width() const {
    const engine::Image* shown = image.get();
    return shown ? shown->rectTransform()->rect().width : 0.0f;
}

float MobileScreenshotElement::Position() {
    positionVector = transform()->localPosition();
    return positionVector.x;
}

void MobileScreenshotElement::SetPosition(float x) {
    positionVector = transform()->localPosition();
    positionVector.x = x;
    transform()->SetLocalPosition(positionVector);
}

bool MobileScreenshotElement::ShowedFlag() const {
    const MobileScreenshotScrollView* view = scrollView.get();
    const engine::Image* shown = image.get();
    if (!view || !view->showPosition || !shown) return false;
    const float distance = std::fabs(shown->transform()->position().x - view->showPosition->position().x);
    // The limit is inclusive: for a width of 800, a distance of 400 still counts and 401 does not.
    return distance <= Width() * 0.5f;
}

void MobileScreenshotElement::Describe(engine::TypeBuilder<MobileScreenshotElement>& t) {
    t.Base<engine::Script>();
    t.Field("image", &MobileScreenshotElement::image);
    t.Field("scrollView", &MobileScreenshotElement::scrollView);
    t.Field("manager", &MobileScreenshotElement::manager);
    t.Field("emptyColor", &MobileScreenshotElement::emptyColor);
    t.Method("ReLoad", &MobileScreenshotElement::ReLoad);
}
