/*
 * Keeps properties in three tables keyed by name: vectors, floats and texture slots. Setters
 * create a missing entry, while getters look up without inserting and fall back to a default. The
 * tables are independent, so SetFloat and SetVector under one name leave two entries that do not
 * affect each other.
 */
#include "engine/render/Material.h"

namespace engine {
namespace {

// Gives a pointer into the map, or null. It is a pointer to const when the map is const, so
// setters and const getters can share this. The maps' std::less<> allows the lookup by string_view
// without building a std::string.
template <class Map>
auto* Find(Map& map, std::string_view key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace

void Material::SetColor(std::string_view property, const Color& c) {
    SetVector(property, {c.r, c.g, c.b, c.a});
}

Color Material::GetColor(std::string_view property) const {
    const Vector4 v = GetVector(property);
    return {v.x, v.y, v.z, v.w};
}

void Material::SetVector(std::string_view property, const Vector4& value) {
    if (auto* v = Find(vectors_, property))
        *v = value;
    else
        vectors_.emplace(std::string(property), value);
}

Vector4 Material::GetVector(std::string_view property) const {
    const Vector4* v = Find(vectors_, property);
    return v ? *v : Vector4::zero();
}

void Material::SetFloat(std::string_view property, float value) {
    if (auto* f = Find(floats_, property))
        *f = value;
    else
        floats_.emplace(std::string(property), value);
}

float Material::GetFloat(std::string_view property) const {
    const float* f = Find(floats_, property);
    return f ? *f : 0.0f;
}

int Material::GetInt(std::string_view property) const {
    // The cast drops the fraction, so 2.9 reads as 2. Values from SetInt pass through a float, so
    // 16777217 reads back as 16777216.
    return static_cast<int>(GetFloat(property));
}

// Setting one part of a texture property creates the whole slot, so an offset alone makes
// HasProperty true while the texture is null. The returned reference stays valid when other slots
// are added, as std::map does not move its entries.
Material::TextureSlot& Material::Slot(std::string_view property) {
    if (auto* slot = Find(textures_, property)) return *slot;
    return textures_.emplace(std::string(property), TextureSlot{}).first->second;
}

const Material::TextureSlot* Material::FindSlot(std::string_view property) const {
    return Find(textures_, property);
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Asset> texture) {
    Slot(property).texture = std::move(texture);
}

std::shared_ptr<Asset> Material::GetTexture(std::string_view property) const {
    const TextureSlot* slot = FindSlot(property);
    return slot ? slot->texture : nullptr;
}

void Material::SetTextureOffset(std::string_view property, const Vector2& offset) {
    Slot(property).offset = offset;
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    const TextureSlot* slot = FindSlot(property);
    return slot ? slot->offset : Vector2(0.0f, 0.0f);
}

void Material::SetTextureScale(std::string_view property, const Vector2& scale) {
    Slot(property).scale = scale;
}

Vector2 Material::GetTextureScale(std::string_view property) const {
    const TextureSlot* slot = FindSlot(property);
    return slot ? slot->scale : Vector2(1.0f, 1.0f);
}

bool Material::HasProperty(std::string_view property) const {
    return Find(vectors_, property) || Find(floats_, property) || FindSlot(property);
}

void Material::DisableKeyword(std::string_view keyword) {
    auto it = keywords_.find(std::string(keyword));
    if (it != keywords_.end()) keywords_.erase(it);
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    if (&other == this) return;
    shader = other.shader;
    renderQueue = other.renderQueue;
    // Whole tables are replaced, so properties that the other material lacks disappear here.
    // Texture slots copy shared pointers, so both materials then refer to the same textures.
    vectors_ = other.vectors_;
    floats_ = other.floats_;
    textures_ = other.textures_;
    keywords_ = other.keywords_;
}

}  // namespace engine
