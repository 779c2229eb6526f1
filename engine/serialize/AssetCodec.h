#pragma once
// Asset fields (a sprite, a clip, a text, another template) are written as their resource path
// and read back through Resources::Load. A clone shares the asset with its original.
// Include this next to Codec.h wherever a std::shared_ptr<SomeAsset> field is registered.
#include <memory>
#include <string>
#include <type_traits>

#include "engine/reflect/Codec.h"
#include "engine/resources/Asset.h"
#include "engine/resources/Resources.h"
#include "engine/serialize/Template.h"

namespace engine {

template <class T>
struct Codec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
    static constexpr FieldKind kind = FieldKind::AssetRef;
    static bool Read(std::shared_ptr<T>& v, const Json& j, ReadContext& c) {
        if (j.is_null() || (j.is_string() && j.get_ref<const std::string&>().empty())) {
            v.reset();
            return true;
        }
        if (!j.is_string()) {
            c.Error("expected a resource path, found " + j.dump());
            return false;
        }
        RegisterSerializeTypes();
        std::shared_ptr<T> loaded = Resources::Load<T>(j.get_ref<const std::string&>());
        if (!loaded) {
            c.Error("no asset at " + j.dump());
            return false;
        }
        v = std::move(loaded);
        return true;
    }
    static Json Write(const std::shared_ptr<T>& v, WriteContext&) { return v ? Json(v->path) : Json(nullptr); }
    static void Copy(std::shared_ptr<T>& dst, const std::shared_ptr<T>& src, CloneContext&) { dst = src; }
};

}  // namespace engine
