#pragma once
// One screenshot: the picture file's path and, once loaded, its texture and a sprite over it.
#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture2D.h"

class MobileScreenshotManager;

class ScreenshotData {
public:
    // One shared record with no file, no texture and no sprite.
    static const std::shared_ptr<ScreenshotData> Empty;

    ScreenshotData() = default;
    explicit ScreenshotData(std::string filePath) : path(std::move(filePath)) {}

    std::shared_ptr<engine::Texture2D> tex;
    std::shared_ptr<engine::Sprite> sprite;
    std::string path;  // empty: the record has no file

    // Records are equal when their paths are; textures do not take part.
    bool operator==(const ScreenshotData& other) const { return path == other.path; }
    // Two absent records are equal; a record never equals an absent one.
    static bool Equals(const ScreenshotData* a, const ScreenshotData* b);
    static bool IsNullOrEmpty(const ScreenshotData* data) { return !data || data->path.empty(); }
    static bool IsNullOrEmpty(const std::shared_ptr<ScreenshotData>& data) { return IsNullOrEmpty(data.get()); }

    // The part of path after its last separator (all of it when there is none).
    std::string shotFileName() const;

    // The sprite, decoding the file at the manager's target size on first use; null when there
    // is no file or it does not decode.
    std::shared_ptr<engine::Sprite> Load(const MobileScreenshotManager& manager);
    std::shared_ptr<engine::Sprite> Load(engine::Vector2 size);
    // Null with an error line when the file cannot be read or does not decode. The texture takes
    // the picture's own size; size only seeds it.
    static std::shared_ptr<engine::Texture2D> LoadTextureByIO(const std::string& path, engine::Vector2 size);
    // Drops texture and sprite; the next Load reads the file again.
    void Dispose();
};
