#pragma once
// Builds live objects from template JSON. Two passes: every object and component of the tree is
// made first, then fields are read, so a reference may point anywhere in the tree. Everything is
// built inside a construction scope: nothing gets Awake/OnEnable until Activate(), after the
// caller has named and placed the result.
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/Json.h"

namespace engine {

class Component;
class GameObject;
class Transform;
class World;
struct ResolvedRef;
struct Scene;
struct TypeInfo;
class Template;

class ObjectBuilder {
public:
    // Nested templates deeper than this are refused (a template that includes itself ends here).
    static constexpr int kMaxNesting = 16;

    explicit ObjectBuilder(World& world);
    ~ObjectBuilder();  // activates whatever was built if Activate was not called
    ObjectBuilder(const ObjectBuilder&) = delete;
    ObjectBuilder& operator=(const ObjectBuilder&) = delete;

    // The template's object as a new root of `scene` (the active scene when null); null when its
    // JSON is not an object. Bad parts are logged with their JSON path and left out.
    GameObject* Build(const std::shared_ptr<Template>& source, Scene* scene = nullptr);
    // Every object of a scene file's "objects" list, as roots of `scene`, in order.
    std::vector<GameObject*> BuildScene(const std::shared_ptr<Template>& source, Scene& scene);

    // Runs Awake/OnEnable over everything built. Call once, after placing the roots.
    void Activate();

private:
    struct Source {
        std::shared_ptr<Template> keep;  // the JSON below points into it
        std::string label;
    };
    // Where a piece of JSON came from, for log lines and for resolving its references.
    struct Where {
        const Source* source;
        std::string path;  // "children[1].components[0]"
        size_t scope;      // index in scopes_: the template root its "@paths" start from
    };
    struct PendingFields {
        Ref<Component> component;
        const TypeInfo* type;
        const Json* json;
        Where where;
    };
    static constexpr size_t kNewScope = static_cast<size_t>(-1);

    const Source& AddSource(const std::shared_ptr<Template>& t);
    GameObject* BuildObject(const Json& j, Transform* parent, Scene* scene, Where where, int depth);
    GameObject* BuildInstance(const Json& j, Transform* parent, Scene* scene, Where where, int depth);
    void ApplyObjectKeys(GameObject& g, const Json& j, const Where& where, bool instance);
    void BuildComponents(GameObject& g, const Json& list, const Where& where, bool overrideFirst);
    void BuildChildren(GameObject& g, const Json& list, Scene* scene, const Where& where, int depth);
    void ApplyFields(PendingFields& pending);
    bool Resolve(size_t scope, std::string_view ref, ResolvedRef& out) const;
    void ErrorAt(const Where& where, std::string_view key, std::string_view what) const;

    World& world_;
    std::deque<Source> sources_;
    std::vector<Ref<GameObject>> scopes_;
    std::vector<Ref<GameObject>> roots_;
    std::vector<PendingFields> pending_;
    std::vector<std::string> chain_;  // templates being expanded, outermost first
    bool open_ = false;
};

}  // namespace engine
