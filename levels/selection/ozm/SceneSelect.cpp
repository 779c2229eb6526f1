/*
 * Builds the map list once, in Start: the schema's keys decide how many buttons are made, each
 * button loads the record of its key, and a notification then goes out to whoever keeps the choice
 * on screen. The two exits take different routes, one through ChangeScene and one through the
 * Loading screen.
 */
#include "levels/selection/ozm/SceneSelect.h"

#include <string>
#include <vector>

#include "core/Main.h"
#include "core/sceneflow/ChangeScene.h"
#include "core/sceneflow/Loading.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "kits/notify/NotificationCenter.h"
#include "levels/selection/LevelListMaker.h"
#include "levels/selection/SceneSelect.h"
#include "levels/selection/ozm/SceneButton.h"

namespace ozm {

void SceneSelect::Start() {
    const std::vector<std::string> keys = Main::Sington()->GetKeysBySchema("SceneData");
    if (sceneCreator) {
        const auto& clones = sceneCreator->MakeList(static_cast<int>(keys.size()));
        for (size_t i = 0; i < clones.size() && i < keys.size(); ++i) {
            // A clone without a button is skipped but keeps its index: if the second of three
            // fails, the third still loads keys[2] and gets mapNumber 2.
            SceneButton* button = clones[i] ? clones[i]->GetComponent<SceneButton>() : nullptr;
            if (!button) continue;
            button->LoadData(keys[i]);
            button->mapNumber = static_cast<int>(i);
        }
    }
    auto& center = kits::NotificationCenter::DefaultCenter();
    center.AddObserver(this, "FreashInfo");
    // Posted after the loop, so the buttons already hold their data and mapNumber when it is
    // heard.
    center.PostNotification(this, "FreashSceneChoose");
}

void SceneSelect::OnDestroy() {
    kits::NotificationCenter::DefaultCenter().RemoveObserver(this);
}

void SceneSelect::OnBack() {
    ChangeScene::StartChange("Cover", 2);
}

void SceneSelect::OnNext() {
    Loading::LoadScene("Garage", "Loading");
}

// The leading :: reaches the SceneSelect outside this namespace; without it the name would mean
// this class, which has no Shake.
void SceneSelect::Sake() {
    ::SceneSelect::Shake(nowButton.get());
}

void SceneSelect::Describe(engine::TypeBuilder<SceneSelect>& t) {
    t.Base<engine::Script>();
    t.Field("sceneCreator", &SceneSelect::sceneCreator);
    t.Field("nowButton", &SceneSelect::nowButton);
    t.Method("OnBack", &SceneSelect::OnBack);
    t.Method("OnNext", &SceneSelect::OnNext);
    t.Method("Sake", &SceneSelect::Sake);
    t.Method("FreashInfo", &SceneSelect::FreashInfo);
}

}  // namespace ozm
