#include "core/menu/HelpCtrl.h"

#include "core/sceneflow/ChangeScene.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/UITween.h"

void HelpCtrl::OnEnable() {
    UITween::ShowTween("Help");
}
// "Cover" is in the build; "LevelSelect" is not, and the scene change refuses it.
void HelpCtrl::OnBack() {
    ChangeScene::StartChange("Cover", 2);
}
void HelpCtrl::OnPlay() {
    ChangeScene::StartChange("LevelSelect", 2);
}

void HelpCtrl::Describe(engine::TypeBuilder<HelpCtrl>& t) {
    t.Base<engine::Script>();
    t.Method("OnBack", &HelpCtrl::OnBack);
    t.Method("OnPlay", &HelpCtrl::OnPlay);
}
