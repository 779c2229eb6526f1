/*
 * Reads the project's table and keeps the result in two places: layer names go to LayerNames,
 * while tags, sorting layers and ignored layer pairs stay in one static Table that the accessors
 * return by reference. Load clears both first, so nothing from an earlier table survives into the
 * next. Layers are read before collision rules because the rules refer to layers by name. A bad
 * entry is logged with its position in the list, and reading goes on with the next one.
 */
#include "engine/scene/TagsAndLayers.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/LayerNames.h"
#include "engine/serialize/Template.h"

namespace engine {
namespace {

struct Table {
    std::vector<std::string> tags;
    std::vector<SortingLayer> sortingLayers;
    std::vector<std::pair<int, int>> ignoredCollisions;
};

// Built on first use and shared by the whole process. Load refills this same object, so a
// reference taken from an accessor stays valid but shows the new contents after the next Load.
Table& Current() {
    static Table table;
    return table;
}

// An absent key gives null silently; a key that holds something other than a list gives null with
// an error. The pointer leads into the parsed document, so it lasts only as long as the Template
// that owns it.
const Json* ListOf(const Json& root, const char* key, const std::string& label) {
    auto it = root.find(key);
    if (it == root.end()) return nullptr;
    if (!it->is_array()) {
        LogError(label + ": '" + key + "' should be a list");
        return nullptr;
    }
    return &*it;
}

bool IsName(const Json& entry, const char* key) {
    auto it = entry.find(key);
    return it != entry.end() && it->is_string() && !it->get_ref<const std::string&>().empty();
}

bool IsInteger(const Json& entry, const char* key) {
    auto it = entry.find(key);
    return it != entry.end() && it->is_number_integer();
}

}  // namespace

bool TagsAndLayers::Load(std::string_view resourcePath) {
    // Both resets come before the early returns, so a missing or unreadable table leaves the
    // built-in names and empty lists.
    LayerNames::ResetToDefaults();
    Table& table = Current();
    table = {};
    if (!Resources::Resolve(resourcePath, {".json"})) return false;
    std::shared_ptr<Template> file = Resources::Load<Template>(resourcePath);
    if (!file) return false;  // the parser logged the file and line
    const std::string label = file->label();
    if (!file->root.is_object()) {
        LogError(label + ": expected an object with tags, layers and sortingLayers");
        return false;
    }
    if (const Json* tags = ListOf(file->root, "tags", label))
        for (size_t i = 0; i < tags->size(); ++i) {
            const Json& tag = (*tags)[i];
            if (tag.is_string() && !tag.get_ref<const std::string&>().empty())
                table.tags.push_back(tag.get<std::string>());
            else
                LogError(label + ": tags[" + std::to_string(i) + "] is not a tag name: " + tag.dump());
        }
    if (const Json* layers = ListOf(file->root, "layers", label))
        for (size_t i = 0; i < layers->size(); ++i) {
            const Json& layer = (*layers)[i];
            const std::string where = label + ": layers[" + std::to_string(i) + "]";
            if (!layer.is_object() || !IsName(layer, "name") || !IsInteger(layer, "index")) {
                LogError(where + ": expected {\"name\": text, \"index\": 0-31}, found " + layer.dump());
                continue;
            }
            const int index = layer["index"].get<int>();
            const std::string name = layer["name"].get<std::string>();
            const int taken = LayerNames::NameToLayer(name);
            // Built-in names count as taken too: "UI" already names layer 5, so an entry giving it
            // index 7 is refused. Repeating a name with the index it already has passes.
            if (taken >= 0 && taken != index) {
                LogError(where + ": '" + name + "' already names layer " + std::to_string(taken));
                continue;
            }
            LayerNames::SetLayerName(index, name);  // logs an index outside 0-31
        }
    if (const Json* sorting = ListOf(file->root, "sortingLayers", label))
        for (size_t i = 0; i < sorting->size(); ++i) {
            const Json& entry = (*sorting)[i];
            if (!entry.is_object() || !IsName(entry, "name") || !IsInteger(entry, "id")) {
                LogError(label + ": sortingLayers[" + std::to_string(i) + "]: expected {\"name\": text, \"id\": number}, found " +
                         entry.dump());
                continue;
            }
            table.sortingLayers.push_back({entry["name"].get<std::string>(), entry["id"].get<int>()});
        }
    if (const Json* rules = ListOf(file->root, "layerCollisions", label))
        for (size_t i = 0; i < rules->size(); ++i) {
            const Json& rule = (*rules)[i];
            const std::string where = label + ": layerCollisions[" + std::to_string(i) + "]";
            // For a rule that is not an object, such as a bare 5, find is skipped and layer
            // becomes -1, which leads to the error below.
            auto only = rule.is_object() ? rule.find("collidesOnlyWith") : rule.end();
            const int layer = rule.is_object() && IsName(rule, "layer")
                                  ? LayerNames::NameToLayer(rule["layer"].get<std::string>())
                                  : -1;
            if (layer < 0 || only == rule.end() || !only->is_array()) {
                LogError(where + ": expected {\"layer\": a layer name, \"collidesOnlyWith\": [layer names]}, found " +
                         rule.dump());
                continue;
            }
            // Starts all false, so the layer ignores even itself unless it is listed. With Zone on
            // 13 listing Spawn (17) and Npc (18), the last loop adds 30 pairs, (13, 13) among
            // them.
            bool keep[32] = {};
            for (const Json& name : *only) {
                const int other = name.is_string() ? LayerNames::NameToLayer(name.get<std::string>()) : -1;
                if (other < 0)
                    LogError(where + ": no layer " + name.dump());
                else
                    keep[other] = true;
            }
            for (int other = 0; other < 32; ++other)
                if (!keep[other]) table.ignoredCollisions.emplace_back(layer, other);
        }
    // True even when single entries were skipped.
    return true;
}

const std::vector<std::string>& TagsAndLayers::tags() { return Current().tags; }
const std::vector<SortingLayer>& TagsAndLayers::sortingLayers() { return Current().sortingLayers; }
const std::vector<std::pair<int, int>>& TagsAndLayers::ignoredCollisions() { return Current().ignoredCollisions; }

}  // namespace engine
