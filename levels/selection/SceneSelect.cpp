/*
 * Builds the map buttons from the map records and keeps track of the chosen one. InitSceneItems
 * gets records and buttons, pairs them by index and posts FreashSceneChoose so that the buttons
 * update their outlines. A chosen button reports back with FreashInfo, which sets nowButton and
 * the description text. OnNext then relies on nowButton to decide between opening the levels and
 * shaking the button.
 */
#include "levels/selection/SceneSelect.h"

#include "core/records/GameDataExtensions.h"
#include "core/records/SceneData.h"
#include "core/sceneflow/ChangeScene.h"
#include "economy/unlock/UnlockAllItems_Scenes.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Text.h"
#include "kits/notify/NotificationCenter.h"
#include "levels/selection/LevelAndScenePanelControl.h"
#include "levels/selection/LevelListMaker.h"
#include "levels/selection/SceneButton.h"
#include "ui/anim/UnlockAnimate.h"

void SceneSelect::Awake() {
    // Set in Awake so that a SceneButton can reach this screen after an unlock and refresh the
    // unlock-all offer.
    single = this;
}

void SceneSelect::Start() {
    InitSceneItems();
    kits::NotificationCenter::DefaultCenter().AddObserver(this, "FreashInfo");
}

void SceneSelect::OnDestroy() {
    kits::NotificationCenter::DefaultCenter().RemoveObserver(this);
}

void SceneSelect::InitSceneItems() {
    if (sceneDatas.empty()) sceneDatas = GameDataExtensions::GetDataList<SceneData>();
    if (sceneButtons.empty() && sceneCreator) {
        // A clone without a SceneButton is kept as null, so button i still belongs to record i.
        for (const auto& clone : sceneCreator->MakeList(static_cast<int>(sceneDatas.size())))
            sceneButtons.emplace_back(clone ? clone->GetComponent<SceneButton>() : nullptr);
    }
    for (size_t i = 0; i < sceneButtons.size() && i < sceneDatas.size(); ++i)
        if (sceneButtons[i]) sceneButtons[i]->LoadData(sceneDatas[i]);
    FreshUnlockAllItem();
    // Comes after the LoadData loop because a button without a record ignores this notification.
    kits::NotificationCenter::DefaultCenter().PostNotification(this, "FreashSceneChoose");
}

void SceneSelect::FreshUnlockAllItem() {
    if (unlockAllScenes) unlockAllScenes->SetSceneSelect(this);
}

void SceneSelect::FreashInfo(kits::Notification notification) {
    // A sender of another type makes the cast null, and the previous button and text stay.
    auto* button = dynamic_cast<SceneButton*>(notification.sender.get());
    if (!button) return;
    nowButton = button;
    if (info && button->data) info->text = button->data->info.get();
}

void SceneSelect::Sake() {
    Shake(nowButton.get());
}

void SceneSelect::Shake(engine::Component* button) {
    if (!button) return;
    // A button without an UnlockAnimate component simply does not shake.
    if (auto* pop = button->GetComponent<UnlockAnimate>()) pop->shake();
}

void SceneSelect::OnBack() {
    ChangeScene::StartChange("Cover", 2);
}

void SceneSelect::OnNext() {
    // A locked choice ends here with the shake; a button that has no record counts as locked too.
    if (nowButton && !nowButton->Unlocked()) {
        Sake();
        return;
    }
    if (LevelAndScenePanelControl* panel = LevelAndScenePanelControl::instance()) panel->Show();
}

void SceneSelect::Describe(engine::TypeBuilder<SceneSelect>& t) {
    t.Base<engine::Script>();
    t.Field("unlockAllScenes", &SceneSelect::unlockAllScenes);
    t.Field("sceneCreator", &SceneSelect::sceneCreator);
    t.Field("info", &SceneSelect::info);
    t.Method("InitSceneItems", &SceneSelect::InitSceneItems);
    t.Method("FreshUnlockAllItem", &SceneSelect::FreshUnlockAllItem);
    t.Method("Sake", &SceneSelect::Sake);
    t.Method("OnBack", &SceneSelect::OnBack);
    t.Method("OnNext", &SceneSelect::OnNext);
    t.Method("FreashInfo", &SceneSelect::FreashInfo);
}
