/*
 * Names asset kinds and builds the lists a catalogue folder hands out. A folder owns its entries
 * and lists them by raw pointer, so such lists are valid only as long as the folders behind them.
 */
#include "kits/catalog/CatalogEntries.h"

namespace kits {

std::string_view AssetKindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::ObjectTemplate: return "object template";
        case AssetKind::Texture: return "texture";
        case AssetKind::SoundClip: return "sound clip";
        case AssetKind::Material: return "material";
        case AssetKind::PhysicsMaterial: return "physics material";
        case AssetKind::Mesh: return "mesh";
        case AssetKind::Text: return "text";
        case AssetKind::Shader: return "shader";
        case AssetKind::WidgetDatabase: return "panel table";
        case AssetKind::TweenSettings: return "tween settings";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "unknown";
}

ResourceEntry::ResourceEntry(std::string name, std::string path, AssetKind kind)
    : name_(std::move(name)), path_(std::move(path)), kind_(kind) {}

CatalogFolder::CatalogFolder(std::vector<std::unique_ptr<ResourceEntry>> entries, std::vector<const CatalogFolder*> nested)
    : entries_(std::move(entries)), nested_(std::move(nested)) {
    // Filled from entries_, since the parameter has been moved from by now.
    contents_.reserve(entries_.size());
    for (auto& e : entries_) contents_.push_back(e.get());
}

const CatalogFolder::List& CatalogFolder::GetContentsRecursive() const {
    // Nested folders build and keep their own lists on the way. They must outlive this call and
    // must not contain each other in a circle, or the recursion would not end.
    if (!recursive_) {
        auto all = std::make_unique<List>(contents_);
        for (const CatalogFolder* folder : nested_) {
            const List& inner = folder->GetContentsRecursive();
            all->insert(all->end(), inner.begin(), inner.end());
        }
        recursive_ = std::move(all);
    }
    return *recursive_;
}

void CatalogFolder::UnloadAll() const {
    // Own entries only; nested folders keep their assets loaded.
    for (ResourceEntry* e : contents_) e->Unload();
}

CatalogFolder::List CatalogFolder::OfKind(const List& source, AssetKind kind) {
    List out;
    for (ResourceEntry* e : source)
        if (e->kind() == kind) out.push_back(e);
    return out;
}

}  // namespace kits
