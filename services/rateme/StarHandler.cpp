/*
 * Runs the star face from setup to answer. Start numbers the stars and ties them to this handler,
 * whose hover methods then swap their sprites. Each of the three answers logs its tap, does its
 * own work and ends in CloseDialog.
 */
#include "services/rateme/StarHandler.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Image.h"
#include "services/AnalyticsEvent.h"
#include "services/RatemeLevelHandler.h"
#include "services/SDKManager.h"
#include "services/rateme/StarButton.h"
#include "ui/dialogs/MessageBox.h"

// Children without a StarButton get one, so a template may hold plain images. The child order sets
// the IDs that ShowStars later uses as indices.
void StarHandler::Start() {
    if (!StarRoot) return;
    engine::Transform* root = StarRoot->transform();
    for (int i = 0; i < root->childCount(); ++i) {
        engine::GameObject* star = root->GetChild(i)->gameObject();
        StarButton* button = star->GetComponent<StarButton>();
        if (!button) button = star->AddComponent<StarButton>();
        button->ID = i;
        button->Handler = this;
    }
}

void StarHandler::OnEnable() {
    AnalyticsEvent::LogEventCount(menuAnalyticsName + " display times {0}");
}

// With id 2 the children 0, 1 and 2 change and the rest keep their sprite. An id past the last
// child stops there, and children without an Image are skipped.
void StarHandler::ShowStars(int id, const std::shared_ptr<engine::Sprite>& sprite) {
    if (!StarRoot) return;
    engine::Transform* root = StarRoot->transform();
    for (int i = 0; i <= id && i < root->childCount(); ++i)
        if (engine::Image* image = root->GetChild(i)->gameObject()->GetComponent<engine::Image>()) image->sprite = sprite;
}

void StarHandler::HoverStar(int id) {
    ShowStars(id, SelectedSprite);
}

// Resets the same stars that HoverStar lit for this id. Moving from star 3 to star 1 clears 0 to
// 3, then lights 0 and 1, which needs the exit to arrive before the enter.
void StarHandler::HoverExitStar(int id) {
    ShowStars(id, UnselectedSprite);
}

void StarHandler::LogButtonClickEvent(std::string_view buttonType) {
    // With the default menu name, "ok" gives "rating ok tap times {0}"; the placeholder is left
    // for LogEventCount.
    AnalyticsEvent::LogEventCount(menuAnalyticsName + " " + std::string(buttonType) + " tap times {0}");
}

void StarHandler::CloseDialog() {
    // The handler's caller (the win panel) goes on first; the box goes last, taking this face.
    if (RatemeLevelHandler* handler = RatemeLevelHandler::UnSafeInstance()) handler->OnRatemeDialogClose();
    if (MessageBox* box = gameObject()->GetComponentInParent<MessageBox>()) box->CloseMessageBox();
}

void StarHandler::StarClicked() {
    LogButtonClickEvent("ok");
    if (SDKManager* sdk = SDKManager::Instance()) sdk->ShowGameRatePage();
    CloseDialog();
}

void StarHandler::NeverClicked() {
    LogButtonClickEvent("never");
    // Set before CloseDialog, so the rate-me handler's close call already runs with prompts
    // disabled.
    if (SDKManager* sdk = SDKManager::Instance()) sdk->SetRatemeDisabled(true);
    CloseDialog();
}

void StarHandler::MaybeClicked() {
    LogButtonClickEvent("maybelater");
    CloseDialog();
}

void StarHandler::Describe(engine::TypeBuilder<StarHandler>& t) {
    t.Base<engine::Script>();
    t.Field("menuAnalyticsName", &StarHandler::menuAnalyticsName);
    t.Field("StarRoot", &StarHandler::StarRoot);
    t.Field("SelectedSprite", &StarHandler::SelectedSprite);
    t.Field("UnselectedSprite", &StarHandler::UnselectedSprite);
    t.Method("StarClicked", &StarHandler::StarClicked);
    t.Method("NeverClicked", &StarHandler::NeverClicked);
    t.Method("MaybeClicked", &StarHandler::MaybeClicked);
}
