/*
 * Supplies scripts whose state shows what the engine did with them: TmplTrigger records the calls
 * that reach it, and TmplArea holds fields of several kinds plus a snapshot taken in Awake. The
 * names given in Describe and RegisterTemplateTestTypes are the strings the tests use in JSON and
 * wired calls, so renaming one means changing both.
 */
#pragma once
// Small component types the template, cloning and event tests build with.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Script.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/TextAsset.h"
#include "engine/serialize/AssetCodec.h"

namespace engine::testing {

class TmplTrigger : public Script {
public:
    int total = 0;
    std::vector<std::string> calls;
    void Ping() { calls.push_back("Ping"); }
    void Add(int n) { total += n; }
    // Records the value in tenths, cut to a whole number: 0.5 gives "Scale5".
    void Scale(float f) { calls.push_back("Scale" + std::to_string(static_cast<int>(f * 10))); }
    void Name(std::string s) { calls.push_back("Name:" + s); }
    void Grab(GameObject* g) { calls.push_back(std::string("Grab:") + (g ? g->name : "null")); }
    void Fail() { throw std::runtime_error("flat tyre"); }

    static void Describe(TypeBuilder<TmplTrigger>& t) {
        t.Base<Script>();
        t.Method("Ping", &TmplTrigger::Ping);
        t.Method("Add", &TmplTrigger::Add);
        t.Method("Scale", &TmplTrigger::Scale);
        t.Method("Name", &TmplTrigger::Name);
        t.Method("Grab", &TmplTrigger::Grab);
        t.Method("Fail", &TmplTrigger::Fail);
    }
};

// Remembers what it saw in Awake, to show fields and children are in place by then.
class TmplArea : public Script {
public:
    float completeTime = 0;
    Ref<TmplTrigger> center;
    Ref<GameObject> target;
    Event onParked;
    std::shared_ptr<TextAsset> note;

    // Left out of Describe, so a template can't set the fields from here on. The -1 below marks a
    // value Awake has not written, since a child count is never negative.
    bool awoken = false;
    float awakeCompleteTime = -1;
    int awakeChildCount = -1;
    TmplTrigger* awakeCenter = nullptr;

    void Awake() override {
        awoken = true;
        awakeCompleteTime = completeTime;
        awakeChildCount = transform()->childCount();
        awakeCenter = center.get();
    }

    static void Describe(TypeBuilder<TmplArea>& t) {
        t.Base<Script>();
        t.Field("completeTime", &TmplArea::completeTime);
        t.Field("center", &TmplArea::center);
        t.Field("target", &TmplArea::target);
        t.Field("onParked", &TmplArea::onParked);
        t.Field("note", &TmplArea::note);
    }
};

// Never registered: clones leave it out.
class TmplUnregistered : public Script {};

// Called from the fixtures' constructors, before a template, clone or wired call looks the types
// up by name.
inline void RegisterTemplateTestTypes() {
    auto& registry = TypeRegistry::Global();
    registry.Register<TmplTrigger>("TmplTrigger");
    registry.Register<TmplArea>("TmplArea");
}

}  // namespace engine::testing
