#pragma once
// Named tweens for the level tests: an active object carrying a UITween of the name, so a show or
// hide by name can be seen on it, and a listener that hears the show and hide messages it sends.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "ui/UITween.h"

namespace leveltest {

class TweenMessages : public engine::Script {
public:
    std::vector<std::string> heard;
    void OMBRAUIShow() { heard.push_back("show"); }
    void OMBRAUIHide() { heard.push_back("hide"); }
    static void Describe(engine::TypeBuilder<TweenMessages>& t) {
        t.Base<engine::Script>();
        t.Method("OMBRAUIShow", &TweenMessages::OMBRAUIShow);
        t.Method("OMBRAUIHide", &TweenMessages::OMBRAUIHide);
    }
};

inline UITween* MakeNamedTween(const std::string& name, engine::GameObject* parent = nullptr) {
    engine::GameObject* holder = engine::GameObject::Create(name + "Tween");
    if (parent) holder->transform()->SetParent(parent->transform(), false);
    UITween* tween = holder->AddComponent<UITween>();
    tween->tweenName = name;
    tween->tweenType = UITween::UITweenType::uiScale;
    return tween;
}

inline TweenMessages* ListenTo(UITween* tween) {
    engine::TypeRegistry::Global().Register<TweenMessages>("LevelTestTweenMessages");
    return tween->gameObject()->AddComponent<TweenMessages>();
}

}  // namespace leveltest
