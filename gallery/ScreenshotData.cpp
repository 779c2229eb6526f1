/*
 * Turns a picture file into a texture and a sprite on demand and keeps both in the record for
 * later calls. Load returns the kept sprite while it still points at the record's texture;
 * otherwise it checks the file, decodes it through LoadTextureByIO if no texture is held, and
 * builds a new sprite. A failed decode leaves tex null, so a later Load tries the file again.
 */
#include "gallery/ScreenshotData.h"

#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "gallery/MobileScreenshotManager.h"
#include "gallery/TextureUtility.h"

const std::shared_ptr<ScreenshotData> ScreenshotData::Empty = std::make_shared<ScreenshotData>();

bool ScreenshotData::Equals(const ScreenshotData* a, const ScreenshotData* b) {
    // With at least one side null, the pointer comparison is true only when both are, and the
    // dereference below never meets a null.
    if (!a || !b) return a == b;
    return *a == *b;
}

std::string ScreenshotData::shotFileName() const {
    const std::string separator = MobileScreenshotManager::FolderSeparatedStr(path);
    const size_t last = path.rfind(separator);
    return last == std::string::npos ? path : path.substr(last + 1);
}

std::shared_ptr<engine::Sprite> ScreenshotData::Load(const MobileScreenshotManager& manager) {
    return Load(manager.screenshotTargetSize);
}

std::shared_ptr<engine::Sprite> ScreenshotData::Load(engine::Vector2 size) {
    if (sprite && tex && sprite->texture == tex) return sprite;
    if (path.empty() || !engine::files::Exists(path)) return nullptr;
    if (!tex) tex = LoadTextureByIO(path, size);
    if (!tex) return sprite;
    // The sprite spans the decoded texture's own width and height, not the size the caller asked
    // for.
    sprite = engine::Sprite::Create(
        tex, engine::Rect(0, 0, static_cast<float>(tex->width), static_cast<float>(tex->height)), {0.5f, 0.5f});
    return sprite;
}

std::shared_ptr<engine::Texture2D> ScreenshotData::LoadTextureByIO(const std::string& path, engine::Vector2 size) {
    // A file gone since the caller looked is reported here and not passed on as a picture.
    std::optional<std::vector<std::uint8_t>> bytes = engine::files::ReadAllBytes(path);
    if (!bytes) {
        engine::LogError("Screenshot cannot be read: " + path);
        return nullptr;
    }
    std::shared_ptr<engine::Texture2D> texture =
        TextureUtility::CreateTexture(static_cast<int>(size.x), static_cast<int>(size.y), engine::TextureFormat::RGB24);
    if (!texture->LoadImage(*bytes)) {
        engine::LogError("Screenshot does not decode: " + path);
        return nullptr;
    }
    for (engine::Color32& pixel : texture->pixels) pixel.a = 255;  // pictures carry no alpha
    texture->Apply();
    return texture;
}

void ScreenshotData::Dispose() {
    sprite.reset();
    tex.reset();
}
