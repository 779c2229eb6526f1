/*
 * Turns resolved resource files into text, texture, sprite and audio assets. Resources calls these
 * loaders with the requested path and the file it found, and a nullptr result makes the load fail
 * with an error line there. Text, texture and audio come back with name and path empty, to be
 * filled in by the wrapper RegisterLoader puts around each loader, while a sprite brings its
 * texture's.
 */
#include "engine/resources/BuiltinLoaders.h"

#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/TextAsset.h"
#include "engine/resources/Texture2D.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::shared_ptr<TextAsset> LoadText(std::string_view, const fs::path& file) {
    std::optional<std::string> text = files::ReadAllText(file);
    if (!text) return nullptr;
    auto asset = std::make_shared<TextAsset>();
    asset->text = std::move(*text);
    return asset;
}

std::shared_ptr<Texture2D> LoadTexture(std::string_view path, const fs::path& file) {
    std::optional<std::vector<std::uint8_t>> bytes = files::ReadAllBytes(file);
    if (!bytes) return nullptr;
    auto texture = std::make_shared<Texture2D>();
    texture->name = std::string(path);  // named before decoding so errors say which texture
    if (!texture->LoadImage(*bytes)) return nullptr;
    // Cleared again because NameAsset only fills an empty name: for "UI/star" the finished texture
    // is called "star", not the full path.
    texture->name.clear();
    return texture;
}

// Shares the cached texture instead of decoding the file a second time.
std::shared_ptr<Sprite> LoadSprite(std::string_view path, const fs::path&) {
    std::shared_ptr<Texture2D> texture = Resources::Load<Texture2D>(path);
    if (!texture) return nullptr;
    return Sprite::Create(texture, Rect(0.0f, 0.0f, static_cast<float>(texture->width),
                                        static_cast<float>(texture->height)));
}

std::shared_ptr<AudioClip> LoadAudio(std::string_view, const fs::path& file) {
    std::optional<std::vector<std::uint8_t>> bytes = files::ReadAllBytes(file);
    if (!bytes) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    if (!clip->LoadWav(*bytes)) return nullptr;
    return clip;
}

}  // namespace

void RegisterBuiltinLoaders() {
    // Extensions are tried in this order, so a .png wins over a .jpg of the same path. Textures
    // and sprites share the list, so both types resolve a path to the same file.
    const std::vector<std::string> imageExtensions = {".png", ".jpg", ".jpeg"};
    Resources::RegisterLoader<TextAsset>({".json", ".txt", ".bytes", ".csv"}, LoadText);
    Resources::RegisterLoader<Texture2D>(imageExtensions, LoadTexture);
    Resources::RegisterLoader<Sprite>(imageExtensions, LoadSprite);
    Resources::RegisterLoader<AudioClip>({".wav"}, LoadAudio);
}

}  // namespace engine
