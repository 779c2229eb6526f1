/*
 * Mirrors the state of LocalAdNetwork on screen. Awake() builds the whole widget tree once and
 * leaves it inactive; LateUpdate() then polls the network and only switches objects on or off,
 * updates the texts and moves the banner strip. It listens to no events, so delayed, doubled or
 * reordered events cannot upset it. The one path back is the close button, which goes through
 * CloseAd() to the network. The network has to be updated before the panel in a frame for the
 * screen to show that frame's state.
 */
#include "kits/ads/LocalAdPanel.h"

#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "kits/ads/LocalAdNetwork.h"

namespace kits {

namespace {

engine::RectTransform* UiChild(engine::GameObject* parent, const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetParent(parent->transform(), false);
    return object->AddComponent<engine::RectTransform>();
}

// Anchored to the parent's box from `min` to `max` (fractions), filling it.
engine::RectTransform* Stretch(engine::RectTransform* rect, engine::Vector2 min, engine::Vector2 max) {
    // With zero offsets the edges lie exactly on the anchors: {0.1, 0.55} to {0.9, 0.75} covers
    // the middle 80% of the parent's width and a fifth of its height.
    rect->SetAnchorMin(min);
    rect->SetAnchorMax(max);
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    return rect;
}

engine::Text* Label(engine::GameObject* parent, const char* name, int fontSize) {
    engine::Text* text = Stretch(UiChild(parent, name), {0, 0}, {1, 1})->gameObject()->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = engine::Color(1, 1, 1, 1);
    // Text takes no taps, so a tap on the "Close" label is left to the button under it.
    text->raycastTarget = false;
    return text;
}

// Skips objects that are gone or already in the wanted state, so calling it every frame does not
// toggle anything needlessly.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

void LocalAdPanel::Awake() {
    Build();
}

void LocalAdPanel::Build() {
    // The canvas is up only while it shows something, so no screen ever takes it for its own.
    engine::GameObject* root = engine::GameObject::Create("Canvas");
    root->transform()->SetParent(gameObject()->transform(), false);
    root->AddComponent<engine::RectTransform>();
    canvasObject = root;
    engine::Canvas* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = kSortingOrder;
    engine::CanvasScaler* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1280.0f, 720.0f};
    scaler->matchWidthOrHeight = 0.5f;

    // The full-screen ad: it takes every tap, so nothing behind it can be pressed.
    engine::RectTransform* screen = Stretch(UiChild(root, "FullScreenAd"), {0, 0}, {1, 1});
    screen->gameObject()->AddComponent<engine::Image>()->color = engine::Color(0.05f, 0.05f, 0.08f, 0.97f);
    fullScreen = screen->gameObject();
    engine::RectTransform* titleBox = Stretch(UiChild(fullScreen.get(), "Title"), {0.1f, 0.55f}, {0.9f, 0.75f});
    title = Label(titleBox->gameObject(), "Text", 40);
    engine::RectTransform* countBox = Stretch(UiChild(fullScreen.get(), "Countdown"), {0.3f, 0.38f}, {0.7f, 0.52f});
    countdownText = Label(countBox->gameObject(), "Text", 32);
    engine::RectTransform* close = Stretch(UiChild(fullScreen.get(), "CloseButton"), {0.86f, 0.86f}, {0.98f, 0.98f});
    close->gameObject()->AddComponent<engine::Image>()->color = engine::Color(0.3f, 0.3f, 0.35f, 1);
    closeButton = close->gameObject()->AddComponent<engine::Button>();
    // The handler holds a Ref and checks it, so a click that comes after the panel is gone does
    // nothing.
    closeButton->onClick.AddListener([self = engine::Ref<LocalAdPanel>(this)] {
        if (self) self->CloseAd();
    });
    Label(close->gameObject(), "Label", 26)->text = "Close";
    fullScreen->SetActive(false);

    // Gets no anchors here. bannerSlot_ starts at 0, which is neither Top (1) nor Bottom (2), so
    // the first visible banner makes LateUpdate() place the strip.
    engine::RectTransform* strip = UiChild(root, "BannerAd");
    strip->gameObject()->AddComponent<engine::Image>()->color = engine::Color(0.95f, 0.8f, 0.2f, 1);
    Label(strip->gameObject(), "Label", 24)->text = "Ad banner";
    banner = strip->gameObject();
    banner->SetActive(false);
    root->SetActive(false);
}

void LocalAdPanel::LateUpdate() {
    const LocalAdNetwork& network = LocalAdNetwork::Get();
    const AdShowing showing = network.showing();
    // The canvas is the parent of both views, so it has to be up when either of them is.
    Show(canvasObject, showing != AdShowing::None || network.bannerVisible());
    Show(fullScreen, showing != AdShowing::None);
    if (showing != AdShowing::None) {
        if (title)
            title->text = showing == AdShowing::RewardedVideo ? "Rewarded video: watch to the end for your reward"
                                                                : "Advertisement";
        // Rounded up, so the text shows whole seconds still to wait: 2.75 gives "3 s" and 0.2
        // gives "1 s", and 0 does not appear while time is left.
        if (countdownText)
            countdownText->text =
                "Closes in " + std::to_string(static_cast<int>(std::ceil(network.countdown()))) + " s";
    }
    const bool bannerShown = network.bannerVisible();
    Show(banner, bannerShown);
    const int slot = static_cast<int>(network.bannerSlot());
    // Anchors are set only when a visible banner has changed slot. Top takes the upper 12% of the
    // canvas and Bottom the lower 12%, both across the middle 60% of the width.
    if (bannerShown && banner && slot != bannerSlot_) {
        bannerSlot_ = slot;
        const bool top = network.bannerSlot() == AdBannerSlot::Top;
        Stretch(banner->GetComponent<engine::RectTransform>(), {0.2f, top ? 0.88f : 0.0f},
                {0.8f, top ? 1.0f : 0.12f});
    }
}

// Hides the ad at once instead of waiting for the next LateUpdate(), which then takes the canvas
// down if no banner needs it. The network's closing events still wait for its next Update().
void LocalAdPanel::CloseAd() {
    LocalAdNetwork::Get().Close();
    Show(fullScreen, false);
}

// Exposes the base class and CloseAd to reflection; the string is the name the method is known by
// there.
void LocalAdPanel::Describe(engine::TypeBuilder<LocalAdPanel>& t) {
    t.Base<engine::Script>();
    t.Method("CloseAd", &LocalAdPanel::CloseAd);
}

}  // namespace kits
