/*
 * Runs, reads, writes and clones the calls that events carry as data. Reading turns JSON entries
 * into PersistentCall values and resolves their "@" references once; invoking then looks up the
 * component and method by name on each run, so a missing one is found only at that point. Problems
 * in one entry or one call are reported and the rest go on. The argument's JSON is kept beside its
 * resolved object, because its text form decides later how it is passed and written.
 */
#include "engine/core/Event.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace detail {

void ReportListenerFailure(const char* what) { LogError(std::string("Event listener failed: ") + what); }

namespace {

std::string Describe(const PersistentCall& call) { return call.component + "." + call.method; }

// Only text that starts with '@' counts: "@door" is a reference, while "door" and "" are plain
// strings.
bool IsReferenceText(const Json& j) {
    return j.is_string() && !j.get_ref<const std::string&>().empty() && j.get_ref<const std::string&>()[0] == '@';
}

MethodArg FixedArg(const PersistentCall& call) {
    const Json& a = call.arg;
    if (IsReferenceText(a)) {
        // A target destroyed since loading passes no argument, so the method sees a null pointer.
        Object* object = call.objectArg.get();
        return object ? MethodArg(object) : MethodArg{};
    }
    if (a.is_boolean()) return a.get<bool>();
    // The JSON number type picks the argument type: 3 is passed as an int, 3.0 as a float.
    if (a.is_number_integer()) return a.get<int>();
    if (a.is_number_float()) return a.get<float>();
    if (a.is_string()) return a.get<std::string>();
    return {};
}

// Objects are not components, so the one object method events use most has its own entry.
bool CallOnGameObject(GameObject& target, const PersistentCall& call, const MethodArg& arg) {
    if (call.method != "SetActive") {
        LogError("Event: GameObject has no method " + call.method + " to call", &target);
        return false;
    }
    // ConvertArg must succeed before `on` is used, so a call without a usable argument is logged
    // and leaves the object's state alone.
    bool on = false;
    if (!ConvertArg<bool>(arg, on)) {
        LogError("Event: GameObject.SetActive needs true or false", &target);
        return false;
    }
    target.SetActive(on);
    return true;
}

void InvokeOne(const PersistentCall& call, const MethodArg* dynamicArg) {
    GameObject* target = call.target.get();
    if (!target) {
        LogWarning("Event: the target of " + Describe(call) + " is gone");
        return;
    }
    // A fixed argument wins over the event's value. If a slider sends 0.5, a call wired with 2
    // passes 2 and a call wired without an argument passes 0.5.
    MethodArg arg = call.HasFixedArg() ? FixedArg(call) : (dynamicArg ? *dynamicArg : MethodArg{});
    if (call.component == "GameObject") {
        CallOnGameObject(*target, call, arg);
        return;
    }
    Component* component = target->GetComponent(call.component);
    if (!component) {
        LogError("Event: no " + call.component + " on " + target->name + " for " + Describe(call), target);
        return;
    }
    const TypeInfo* type = component->GetTypeInfo();
    const TypeInfo* owner = nullptr;
    const MethodInfo* method = type ? type->FindMethod(call.method, &owner) : nullptr;
    if (!method) {
        LogError("Event: " + call.component + " has no method " + call.method, target);
        return;
    }
    // The component pointer goes through the owner that FindMethod reported, which may be a base
    // of the component's type. A method that takes no argument gets an empty one, whatever was
    // wired or sent.
    method->call(owner->fromComponent(component), method->takesArg ? arg : MethodArg{});
}

}  // namespace

void InvokePersistentCalls(const std::vector<PersistentCall>& calls, const MethodArg* dynamicArg) {
    if (calls.empty()) return;
    // A called method may rewire the event it was called from.
    std::vector<PersistentCall> snapshot = calls;
    for (const PersistentCall& call : snapshot) {
        // The try block sits inside the loop, so a call that throws is logged and the ones after
        // it still run.
        try {
            InvokeOne(call, dynamicArg);
        } catch (const std::exception& ex) {
            LogError("Event: " + Describe(call) + " failed: " + ex.what());
        } catch (...) {
            LogError("Event: " + Describe(call) + " failed");
        }
    }
}

// Null means an empty list. Anything else that is not an array returns false and leaves `out` as
// it was. Bad entries are dropped while the result stays true, so callers learn of them only
// through ctx.
bool ReadPersistentCalls(std::vector<PersistentCall>& out, const Json& j, ReadContext& ctx) {
    if (j.is_null()) {
        out.clear();
        return true;
    }
    if (!j.is_array()) {
        ctx.Error("expected a list of calls, found " + j.dump());
        return false;
    }
    std::vector<PersistentCall> calls;
    // Each entry extends the path for its error messages, for example "onClick" becomes
    // "onClick[1]" for the second entry. The base is put back before returning.
    const std::string base = ctx.path;
    for (size_t i = 0; i < j.size(); ++i) {
        ctx.path = base + "[" + std::to_string(i) + "]";
        const Json& entry = j[i];
        if (!entry.is_object()) {
            ctx.Error("expected { \"target\", \"component\", \"method\" }, found " + entry.dump());
            continue;
        }
        PersistentCall call;
        // A missing key or a value that is not text leaves the string empty, which the check below
        // then rejects.
        auto text = [&](const char* key, std::string& into) {
            auto it = entry.find(key);
            if (it != entry.end() && it->is_string()) into = it->get<std::string>();
        };
        text("component", call.component);
        text("method", call.method);
        if (call.component.empty() || call.method.empty()) {
            ctx.Error("a call needs a component and a method");
            continue;
        }
        auto target = entry.find("target");
        ResolvedRef resolved;
        if (target == entry.end() || !ResolveRef(*target, ctx, resolved)) {
            if (target == entry.end()) ctx.Error("a call needs a target");
            continue;
        }
        // A reference to a component stands for the object it sits on, since `component` names the
        // one to call. If neither is set the call is kept with a null target, and InvokeOne warns
        // when it runs.
        call.target = resolved.object ? resolved.object : (resolved.component ? resolved.component->gameObject() : nullptr);
        if (auto arg = entry.find("arg"); arg != entry.end()) {
            if (arg->is_array() || arg->is_object()) {
                ctx.Error("a call's argument must be a number, true/false, a text or a reference");
                continue;
            }
            if (IsReferenceText(*arg)) {
                ResolvedRef argRef;
                if (!ResolveRef(*arg, ctx, argRef)) continue;
                // Here the component is preferred over the object, so the method receives exactly
                // what the reference named.
                call.objectArg = argRef.component ? static_cast<Object*>(argRef.component) : argRef.object;
            }
            // The "@" text is stored as well, because FixedArg and WritePersistentCalls test it to
            // know that objectArg holds the real value.
            call.arg = *arg;
        }
        // An unknown key is reported, but the call is still added.
        for (auto it = entry.begin(); it != entry.end(); ++it)
            if (it.key() != "target" && it.key() != "component" && it.key() != "method" && it.key() != "arg")
                ctx.Error("unknown key '" + it.key() + "' in a call");
        calls.push_back(std::move(call));
    }
    ctx.path = base;
    out = std::move(calls);
    return true;
}

Json WritePersistentCalls(const std::vector<PersistentCall>& calls, WriteContext& ctx) {
    Json out = Json::array();
    for (const PersistentCall& call : calls) {
        Json entry = Json::object();
        // The target is described afresh from the live object; one that is gone, or a context
        // without `describe`, gives null.
        entry["target"] = call.target && ctx.describe ? Json(ctx.describe(call.target.get())) : Json(nullptr);
        entry["component"] = call.component;
        entry["method"] = call.method;
        if (IsReferenceText(call.arg))
            entry["arg"] = call.objectArg && ctx.describe ? Json(ctx.describe(call.objectArg.get())) : Json(nullptr);
        else if (!call.arg.is_null())
            entry["arg"] = call.arg;
        out.push_back(std::move(entry));
    }
    return out;
}

// Without a remap function the copies go on pointing at the source's objects.
void CopyPersistentCalls(std::vector<PersistentCall>& dst, const std::vector<PersistentCall>& src, CloneContext& ctx) {
    dst = src;
    if (!ctx.remap) return;
    for (PersistentCall& call : dst) {
        // The cast gives a null target if the remapped object is not a GameObject.
        if (call.target) call.target = dynamic_cast<GameObject*>(ctx.remap(call.target.get()));
        if (call.objectArg) call.objectArg = ctx.remap(call.objectArg.get());
    }
}

}  // namespace detail
}  // namespace engine
