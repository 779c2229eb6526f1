#pragma once
// How a surface is drawn: a shader name and its named properties ("_Color", "_MainTex", "_Tint",
// "_Exposure" ...). Renderers share materials; changing a shared one changes every renderer that
// uses it. Colours and vectors share one table, as shaders see both as four floats, so a colour
// set with SetColor reads back through GetVector and the other way round.
//
// Loaded from a resource "<path>.json" whose top-level object has a "material" member (see
// RenderLoaders.h for the format).
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/resources/Asset.h"

namespace engine {

class Material : public Asset {
public:
    // A texture property: any texture asset (Texture2D, RenderTexture, Cubemap) with its tiling.
    struct TextureSlot {
        std::shared_ptr<Asset> texture;
        Vector2 offset{0.0f, 0.0f};
        Vector2 scale{1.0f, 1.0f};
    };

    Material() = default;
    explicit Material(std::string shaderName) : shader(std::move(shaderName)) {}
    // A copy with every property, for per-renderer instances.
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    std::string shader = "Standard";
    int renderQueue = 2000;  // opaque geometry; transparent surfaces use 3000

    // Getters of a property the material does not have give zero (no texture) without a message:
    // a shader need not use every property that code sets on it.
    void SetColor(std::string_view property, const Color& value);
    Color GetColor(std::string_view property) const;
    void SetVector(std::string_view property, const Vector4& value);
    Vector4 GetVector(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
    int GetInt(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Asset> texture);
    std::shared_ptr<Asset> GetTexture(std::string_view property) const;
    template <class T>
    std::shared_ptr<T> GetTexture(std::string_view property) const {
        return std::dynamic_pointer_cast<T>(GetTexture(property));
    }
    void SetTextureOffset(std::string_view property, const Vector2& offset);
    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureScale(std::string_view property, const Vector2& scale);
    Vector2 GetTextureScale(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    // "_Color" and "_MainTex", the properties most shaders have.
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& value) { SetColor("_Color", value); }
    std::shared_ptr<Asset> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Asset> texture) { SetTexture("_MainTex", std::move(texture)); }

    void EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const {
        return keywords_.count(std::string(keyword)) > 0;
    }
    std::vector<std::string> shaderKeywords() const { return {keywords_.begin(), keywords_.end()}; }

    // Takes every property of the other material; this one's name and path stay.
    void CopyPropertiesFromMaterial(const Material& other);

    // The tables, for a backend that uploads them.
    const std::map<std::string, Vector4, std::less<>>& vectors() const { return vectors_; }
    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
    const std::map<std::string, TextureSlot, std::less<>>& textures() const { return textures_; }

private:
    TextureSlot& Slot(std::string_view property);
    const TextureSlot* FindSlot(std::string_view property) const;

    std::map<std::string, Vector4, std::less<>> vectors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, TextureSlot, std::less<>> textures_;
    std::set<std::string> keywords_;
};

}  // namespace engine
