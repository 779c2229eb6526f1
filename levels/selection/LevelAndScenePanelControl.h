#pragma once
// The level panel over the map screen: opened by a second tap on a map or the next button,
// closed by the back button before it leaves the scene.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "ui/widget/UITween.h"

class LevelSelect;

class LevelAndScenePanelControl : public engine::Script {
public:
    static LevelAndScenePanelControl* instance() { return _instance.get(); }

    bool isShow = false;
    std::vector<engine::Ref<Norvik::Widget::UITween>> uitween;
    engine::Ref<LevelSelect> ls;

    void Show();
    void Hide();

    void Start() override;

    static void Describe(engine::TypeBuilder<LevelAndScenePanelControl>& t);

private:
    static inline engine::Ref<LevelAndScenePanelControl> _instance;
};
