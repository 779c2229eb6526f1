/*
 * Arguments become a ToolRunRequest, and RunTool carries it through in fixed stages: parse the
 * file, build the objects, find the target and its action, take a snapshot, call the action,
 * compare and write. Failures while loading return 2, later ones return 1. The action reports
 * failure through the error log, which is counted during the call.
 */
#include "tools/run/ToolRun.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/serialize/ObjectBuilder.h"
#include "engine/serialize/Template.h"
#include "engine/serialize/TemplateWriter.h"

namespace {

// In a scene, "Level/Props/Tree" looks for a root named "Level" and then for "Props/Tree" below
// it. Several roots may share a name: one that lacks the rest of the path is passed over and the
// next is tried. In a template the whole path starts below the single root.
engine::GameObject* FindObject(const std::vector<engine::GameObject*>& roots, bool scene, const std::string& path) {
    if (!scene) {
        if (roots.empty()) return nullptr;
        if (path.empty() || path == ".") return roots.front();
        engine::Transform* t = roots.front()->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (engine::GameObject* root : roots) {
        if (!root || root->name != first) continue;
        if (slash == std::string::npos) return root;
        if (engine::Transform* t = root->transform()->Find(path.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
}

// Counts the errors logged while it lives: an action that logs an error has refused or failed.
class ErrorCounter {
public:
    ErrorCounter() {
        // The sink holds a pointer to this counter, so it must be removed before the counter dies,
        // and the counter must not be copied or moved.
        id_ = engine::AddLogSink([this](const engine::LogEntry& e) {
            if (e.level == engine::LogLevel::Error) ++errors;
        });
    }
    ~ErrorCounter() { engine::RemoveLogSink(id_); }
    int errors = 0;

private:
    int id_ = 0;
};

}  // namespace

bool ParseToolRunArgs(const std::vector<std::string>& args, ToolRunRequest& r, std::string& error) {
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The next argument is taken as it stands, even if it looks like an option: "--arg --out"
        // sets arg to "--out". Moving i forward keeps the value from being read again as a
        // positional.
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            into = args[++i];
            return true;
        };
        if (a == "--out") {
            if (!value(r.out)) return false;
        } else if (a == "--arg") {
            if (!value(r.arg)) return false;
            // hasArg separates an empty argument from none at all, which the check against
            // takesArg depends on.
            r.hasArg = true;
        } else if (a == "--resources") {
            if (!value(r.resources)) return false;
        } else if (a.size() > 2 && a.rfind("--", 0) == 0) {
            error = "unknown option " + a;
            return false;
        } else {
            positional.push_back(a);
        }
    }
    if (positional.size() != 4) {
        error = "usage: toolrun <template-or-scene.json> <objectPath> <Component> \"<label>\" [--out FILE] "
                "[--arg TEXT] [--resources DIR]";
        return false;
    }
    r.file = positional[0];
    r.objectPath = positional[1];
    r.component = positional[2];
    r.label = positional[3];
    return true;
}

int RunTool(const ToolRunRequest& r) {
    std::ifstream in(r.file, std::ios::binary);
    if (!in) {
        engine::LogError("toolrun: can't read " + r.file);
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto source = engine::Template::Parse(text.str(), r.file);
    if (!source) return 2;  // the parser named the file and line
    if (!r.resources.empty()) engine::Resources::SetRoot(r.resources);

    engine::World world;
    engine::Scene& scene = world.CreateScene(std::filesystem::path(r.file).stem().string());
    world.SetActiveScene(scene);
    // A top-level "objects" entry marks the file as a scene; without it the file is read as a
    // template with one root.
    const bool isScene = source->root.contains("objects");
    std::vector<engine::GameObject*> roots;
    {
        engine::ObjectBuilder builder(world);
        if (isScene) {
            roots = builder.BuildScene(source, scene);
        } else if (engine::GameObject* root = builder.Build(source, &scene)) {
            roots.push_back(root);
        }
        builder.Activate();
    }
    if (roots.empty()) {
        engine::LogError("toolrun: " + r.file + " holds no object");
        return 2;
    }

    // The action may destroy the root, and the raw pointers in roots would not show it. This
    // reference is what gets tested afterwards.
    engine::Ref<engine::GameObject> templateRoot(roots.front());
    engine::GameObject* target = FindObject(roots, isScene, r.objectPath);
    if (!target) {
        engine::LogError("toolrun: no object at \"" + r.objectPath + "\" in " + r.file);
        return 1;
    }
    engine::Component* component = target->GetComponent(r.component);
    const engine::TypeInfo* type = component ? component->GetTypeInfo() : nullptr;
    if (!type) {
        engine::LogError("toolrun: " + target->name + " has no " + r.component);
        return 1;
    }
    const engine::TypeInfo* owner = nullptr;
    // owner receives the type that the action belongs to, which may be a base of the component's
    // type; the call below converts the component pointer to it first.
    const engine::MethodInfo* action = type->FindMethod(r.label, &owner);
    if (!action) {
        engine::LogError("toolrun: " + type->name + " has no action labelled \"" + r.label + "\"");
        return 1;
    }
    if (action->takesArg != r.hasArg) {
        engine::LogError("toolrun: \"" + r.label + "\" " + (action->takesArg ? "needs --arg" : "takes no --arg"));
        return 1;
    }

    auto writeTree = [&](const std::vector<engine::GameObject*>& objects) {
        return isScene ? engine::TemplateWriter::WriteScene(objects) : engine::TemplateWriter::WriteObject(*objects.front());
    };
    // Taken after activation, so changes made by loading alone don't count as the action's work.
    const engine::Json before = writeTree(isScene ? scene.roots : roots);

    // The counter starts here so that errors logged while loading don't fail the run.
    ErrorCounter counter;
    action->call(owner->fromComponent(component), r.hasArg ? engine::MethodArg(r.arg) : engine::MethodArg());
    if (counter.errors > 0) return 1;  // refused or failed: the file stays as it was

    // Objects the action destroyed are gone from the scene's roots; new roots are kept.
    std::vector<engine::GameObject*> live;
    if (isScene) {
        for (engine::GameObject* g : scene.roots)
            if (g && !g->IsPendingDestroy()) live.push_back(g);
    } else if (templateRoot && !templateRoot->IsPendingDestroy()) {
        live.push_back(templateRoot.get());
    }
    if (live.empty()) {
        engine::LogError("toolrun: the action left no object to write");
        return 1;
    }
    // An unchanged tree still gets written when --out is given, so the caller finds the file
    // there.
    engine::Json written = writeTree(live);
    // Actions that export a file of their own (or only read) leave the source file untouched.
    if (written == before && r.out.empty()) {
        engine::Log("toolrun: " + r.label + " changed nothing in " + r.file);
        return 0;
    }
    const std::string outFile = r.out.empty() ? r.file : r.out;
    std::ofstream out(outFile, std::ios::binary | std::ios::trunc);
    out << written.dump(2) << "\n";
    // Closing flushes the buffer, so a late write error shows in the stream state tested next.
    out.close();
    if (!out) {
        engine::LogError("toolrun: can't write " + outFile);
        return 1;
    }
    engine::Log("toolrun: " + r.label + " on " + target->name + " written to " + outFile);
    return 0;
}
