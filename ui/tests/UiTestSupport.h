#pragma once
// Shared set-up of the UI framework tests: a world with every type registered, UI objects built
// inactive so their settings are in place before they wake, and a recorder of the UI sound
// messages the tweens send to their objects.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/RegisterEngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/RectTransform.h"
#include "kits/KitTypes.h"
#include "ui/UiFrameworkTypes.h"

namespace uitest {

struct Heard {
    std::string object;
    std::string message;
    float at;  // real time of the frame it arrived in
};

inline std::vector<Heard>& HeardMessages() {
    static std::vector<Heard> heard;
    return heard;
}

class MessageRecorder : public engine::Script {
public:
    void OMBRAUIShow() { Note("OMBRAUIShow"); }
    void OMBRAUIHide() { Note("OMBRAUIHide"); }
    void Note(const char* message) {
        HeardMessages().push_back({gameObject()->name, message, engine::Time::unscaledTime});
    }
    static void Describe(engine::TypeBuilder<MessageRecorder>& t) {
        t.Base<engine::Script>();
        t.Method("OMBRAUIShow", &MessageRecorder::OMBRAUIShow);
        t.Method("OMBRAUIHide", &MessageRecorder::OMBRAUIHide);
    }
};

class UiTest : public ::testing::Test {
protected:
    UiTest() {
        engine::RegisterEngineTypes(engine::TypeRegistry::Global());
        kits::RegisterKitTypes(engine::TypeRegistry::Global());
        RegisterUiFrameworkTypes(engine::TypeRegistry::Global());
        engine::TypeRegistry::Global().Register<MessageRecorder>("UiTestMessageRecorder");
        HeardMessages().clear();
    }

    // An inactive UI object (rectangle and image) under `parent`.
    engine::GameObject* MakeUiObject(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject* g = engine::GameObject::Create(name);
        g->SetActive(false);
        if (parent) g->transform()->SetParent(parent->transform(), false);
        g->AddComponent<engine::RectTransform>();
        g->AddComponent<engine::Image>();
        return g;
    }

    // A component on a new UI object, configured while inactive, then switched on.
    template <class T>
    T* Make(const std::string& name, const std::function<void(T&)>& configure = {},
            engine::GameObject* parent = nullptr) {
        engine::GameObject* g = MakeUiObject(name, parent);
        T* t = g->AddComponent<T>();
        if (configure) configure(*t);
        g->SetActive(true);
        return t;
    }

    // Frames of an exact binary length, so timings land on frame boundaries.
    void Run(double seconds) { tw.StepSeconds(seconds, kFrame); }
    static constexpr double kFrame = 1.0 / 16.0;

    engine::TestWorld tw;
};

}  // namespace uitest
