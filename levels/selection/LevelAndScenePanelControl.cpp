/*
 * Opens and closes the panel through its tweens or, when none are assigned, by switching its own
 * scale between one and zero. Start publishes the panel through instance(), which gives null
 * before that. isShow records the last request, not how far the tweens have got.
 */
#include "levels/selection/LevelAndScenePanelControl.h"

#include "engine/reflect/TypeBuilder.h"
#include "levels/selection/LevelSelect.h"

void LevelAndScenePanelControl::Start() {
    _instance = this;
    isShow = false;
}

void LevelAndScenePanelControl::Show() {
    isShow = true;
    if (uitween.empty()) transform()->SetLocalScale({1, 1, 1});
    for (const auto& tween : uitween)
        if (tween) tween->Show();
    // Runs on every opening, so the level list is loaded anew each time the panel is shown.
    if (ls) ls->LoadData();
}

void LevelAndScenePanelControl::Hide() {
    isShow = false;
    if (uitween.empty()) transform()->SetLocalScale({0, 0, 0});
    for (const auto& tween : uitween)
        if (tween) tween->Hide();
}

void LevelAndScenePanelControl::Describe(engine::TypeBuilder<LevelAndScenePanelControl>& t) {
    t.Base<engine::Script>();
    t.Field("uitween", &LevelAndScenePanelControl::uitween);
    t.Field("ls", &LevelAndScenePanelControl::ls);
    t.Method("Show", &LevelAndScenePanelControl::Show);
    t.Method("Hide", &LevelAndScenePanelControl::Hide);
}
