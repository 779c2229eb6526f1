#pragma once
// The typed-resource runtime behind the generated catalogue: one value per named thing of the
// project (a resource, a scene, a layer, a sorting layer, an input axis), created once by the
// catalogue classes and never changed.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Resources.h"

namespace kits {

enum class AssetKind { ObjectTemplate, Texture, SoundClip, Material, PhysicsMaterial, Mesh, Text, Shader, WidgetDatabase, TweenSettings };

std::string_view AssetKindName(AssetKind kind);

class ResourceEntry {
public:
    ResourceEntry(std::string name, std::string path, AssetKind kind);
    virtual ~ResourceEntry() = default;

    const std::string& name() const { return name_; }  // the file name without its extension
    const std::string& path() const { return path_; }  // inside the resource folder, no extension
    AssetKind kind() const { return kind_; }

    // Loads the asset through the resource folder and keeps it until Unload.
    template <class T>
    std::shared_ptr<T> Load() {
        if (!loaded_) loaded_ = engine::Resources::Load<T>(path_);
        return std::static_pointer_cast<T>(loaded_);
    }
    bool isLoaded() const { return loaded_ != nullptr; }
    void Unload() { loaded_.reset(); }

private:
    std::string name_;
    std::string path_;
    AssetKind kind_;
    std::shared_ptr<void> loaded_;
};

// An object template: its own entry kind, so a template accessor says what it gives.
class ObjectTemplateEntry : public ResourceEntry {
public:
    ObjectTemplateEntry(std::string name, std::string path) : ResourceEntry(std::move(name), std::move(path), AssetKind::ObjectTemplate) {}
};

struct SceneEntry {
    std::string name;
    std::int32_t buildIndex;
};

struct LayerEntry {
    std::string name;
    std::int32_t index;
    std::int32_t mask() const { return static_cast<std::int32_t>(1u << (static_cast<std::uint32_t>(index) % 32u)); }
};

struct SortingLayerEntry {
    std::string name;
    std::int32_t id;
};

struct InputAxisEntry {
    std::string name;
};

// One folder's entries with the list operations every folder class offers. The generated folder
// classes hold one of these each and forward to it.
class CatalogFolder {
public:
    using List = std::vector<ResourceEntry*>;

    CatalogFolder(std::vector<std::unique_ptr<ResourceEntry>> entries, std::vector<const CatalogFolder*> nested);

    const List& GetContents() const { return contents_; }
    // Its own entries, then each nested folder's recursive list in declaration order; built once.
    const List& GetContentsRecursive() const;
    // New lists of the entries whose kind is exactly `kind`.
    List GetContents(AssetKind kind) const { return OfKind(contents_, kind); }
    List GetContentsRecursive(AssetKind kind) const { return OfKind(GetContentsRecursive(), kind); }
    void UnloadAll() const;

    template <class E = ResourceEntry>
    E& At(std::size_t position) const {
        return static_cast<E&>(*entries_[position]);
    }

private:
    static List OfKind(const List& source, AssetKind kind);

    std::vector<std::unique_ptr<ResourceEntry>> entries_;
    List contents_;
    std::vector<const CatalogFolder*> nested_;
    mutable std::unique_ptr<List> recursive_;
};

}  // namespace kits
