/*
 * Searches, labels and edits scene object trees, and groups the digits of number texts. The two
 * component searches share one recursive walk, Collect, which fills a list owned by the caller and
 * can stop at the first hit. The methods keep no state between calls, and null objects are
 * answered with an empty result, false, a log line or no action.
 */
#include "core/helpers/ExtensityMethod.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

// Components without registered type information fall back to a name made from their C++ type, so
// they can still be found.
std::string TypeNameOf(const engine::Component& component) {
    const engine::TypeInfo* type = component.GetTypeInfo();
    return type ? type->name : engine::ReadableTypeName(typeid(component));
}

}  // namespace

void ExtensityMethod::Collect(engine::GameObject* object, std::string_view typeName, bool includeInactive,
                              bool firstOnly, std::vector<engine::Component*>& out) {
    // Stopping here drops the whole subtree, which loses nothing because the children of an
    // inactive object are not active in the hierarchy either.
    if (!includeInactive && !object->activeInHierarchy()) return;
    for (size_t i = 0; i < object->componentCount(); ++i) {
        engine::Component* component = object->componentAt(i);
        if (TypeNameOf(*component) == typeName) {
            out.push_back(component);
            if (firstOnly) return;
            // Leaves the component loop only, so a second component of the same type on this
            // object is skipped while the children are still searched.
            break;
        }
    }
    for (engine::Transform* child : object->transform()->children()) {
        Collect(child->gameObject(), typeName, includeInactive, firstOnly, out);
        // Relies on out being empty when the search starts; an entry already in it would look like
        // a hit.
        if (firstOnly && !out.empty()) return;
    }
}

std::vector<engine::Component*> ExtensityMethod::GetComponentsInChildren(engine::GameObject* root,
                                                                        std::string_view typeName,
                                                                        bool includeInactive) {
    std::vector<engine::Component*> found;
    if (typeName.empty()) {
        engine::LogError(std::string(typeName) + "is NUll");
        return found;
    }
    if (root) Collect(root, typeName, includeInactive, false, found);
    return found;
}

engine::Component* ExtensityMethod::GetComponentInChildren(engine::GameObject* root, std::string_view typeName,
                                                          bool includeInactive) {
    if (typeName.empty()) {
        engine::LogError(std::string(typeName) + "is NUll");
        return nullptr;
    }
    std::vector<engine::Component*> found;
    if (root) Collect(root, typeName, includeInactive, true, found);
    return found.empty() ? nullptr : found.front();
}

bool ExtensityMethod::IsInLayerMask(const engine::GameObject* object, int mask) {
    // Shifting a 32-bit value by a negative amount or by 32 and more is undefined, so such layers
    // are turned away before the shift.
    if (!object || object->layer < 0 || object->layer > 31) return false;
    // The shift binds tighter than &: mask 16 with layer 4 gives 16 >> 4 = 1, so the bit is set.
    // The unsigned cast keeps bit 31 from being treated as a sign.
    return (static_cast<unsigned>(mask) >> object->layer & 1u) != 0;
}

void ExtensityMethod::DestroyObject(engine::Object* object) {
    if (!object) {
        engine::LogError("Destroy Target Object is NULL");
        return;
    }
    engine::Destroy(object);
}

// Builds the path from the object upwards, putting each parent's name in front. For C below B
// below root A the result is "B/C", or "A/B/C" with containRoot. Called on a root, it returns that
// root's name whatever containRoot says.
std::string ExtensityMethod::GetPath(const engine::Transform* transform, bool containRoot) {
    if (!transform) return {};
    std::string path = transform->gameObject()->name;
    const engine::Transform* t = transform->parent();
    if (!t) return path;  // the root itself
    for (; t; t = t->parent()) {
        if (!t->parent() && !containRoot) break;
        path = t->gameObject()->name + "/" + path;
    }
    return path;
}

void ExtensityMethod::SetGameObjectLayer(engine::GameObject* object, int layer, bool includeChild) {
    if (!object) return;
    object->layer = layer;
    if (!includeChild) return;
    for (engine::Transform* child : object->transform()->children())
        SetGameObjectLayer(child->gameObject(), layer, true);
}

// Walks left from the decimal point, or from the end without one, and inserts a separator after
// each full group. "1234567" with count 3 and "," gets one at index 4, then one at index 1, giving
// "1,234,567". Working right to left keeps the smaller indexes valid after an insertion.
std::string ExtensityMethod::ToSeparatedNumber(std::string_view text, int count, std::string_view separator) {
    std::string out(text);
    if (count <= 0) return out;
    size_t point = out.rfind('.');
    long p = point == std::string::npos ? static_cast<long>(out.size()) : static_cast<long>(point);
    // Nothing goes before the first digit, and a sign is not one.
    long first = !out.empty() && (out[0] == '-' || out[0] == '+') ? 1 : 0;
    long passed = 0;
    long d = 0;
    for (long i = p - 1; i >= 0; --i) {
        ++d;
        // Keeps a separator from landing before the first digit: "-123456.5" becomes "-123,456.5",
        // with nothing between the sign and the 1.
        if (i <= first) continue;
        // passed holds the characters in finished groups and d those since the last separator, so
        // their sum is the distance from the point.
        if ((passed + d) % count == 0) {
            out.insert(static_cast<size_t>(i), separator);
            passed += d;
            d = 0;
        }
    }
    return out;
}
