/*
 * Copies blocks of drawn pixels into CPU textures. ReadPixels rounds the rectangle, clips it
 * against source and destination, then copies from the active render texture or, with none, from
 * the screen through the backend. ReadScreenPixels makes a texture of the block's size and reuses
 * ReadPixels with the active render texture set aside.
 */
#include "engine/render/PixelReadback.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/log/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {

struct Block {
    int x = 0, y = 0, width = 0, height = 0;
};

// Each number is rounded on its own, halves away from zero: x 1.5 and width 2.5 become 2 and 3.
Block ToBlock(const Rect& r) {
    return {static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
            static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height))};
}

// The screen's pixels of a block that lies on the screen, opaque.
std::vector<Color32> ScreenPixels(const Block& b) {
    std::vector<Color32> out;
    if (RenderSystem* system = RenderSystem::Current())
        system->backend().ReadScreen(b.x, b.y, b.width, b.height, out);
    // Without a render system, or with too few pixels returned, the rest is filled with black, so
    // the caller can count on width times height entries.
    out.resize(static_cast<size_t>(b.width) * b.height, Color32{0, 0, 0, 255});
    for (Color32& c : out) c.a = 255;
    return out;
}

}  // namespace

void ReadPixels(Texture2D& destination, const Rect& source, int destX, int destY) {
    std::shared_ptr<RenderTexture> active = RenderTexture::active();
    const int sourceWidth = active ? active->width : Screen::width;
    const int sourceHeight = active ? active->height : Screen::height;
    const Block asked = ToBlock(source);
    // The part of the block that lies on the source and lands on the destination.
    const int x0 = std::max({asked.x, 0, asked.x - destX});
    // The destination offset limits the source block as well: with asked.y 10 and destY -4, the
    // first four rows would land below the texture, so y0 becomes 14.
    const int y0 = std::max({asked.y, 0, asked.y - destY});
    const int x1 = std::min({asked.x + asked.width, sourceWidth, asked.x + destination.width - destX});
    const int y1 = std::min({asked.y + asked.height, sourceHeight, asked.y + destination.height - destY});
    if (x0 != asked.x || y0 != asked.y || x1 != asked.x + asked.width || y1 != asked.y + asked.height)
        LogWarning("ReadPixels: the block (" + std::to_string(asked.x) + ", " + std::to_string(asked.y) +
                   ", " + std::to_string(asked.width) + ", " + std::to_string(asked.height) +
                   ") reaches outside the source or the texture; that part is skipped");
    // Leaves before an empty or negative size can reach the size_t arithmetic below.
    if (x1 <= x0 || y1 <= y0) return;
    const Block block{x0, y0, x1 - x0, y1 - y0};

    if (active) {
        if (RenderSystem* system = RenderSystem::Current()) system->backend().SyncTexture(*active);
        const std::vector<Color32>& pixels = active->pixels();
        if (pixels.empty()) return;  // never drawn into: nothing to read
        for (int y = block.y; y < block.y + block.height; ++y)
            for (int x = block.x; x < block.x + block.width; ++x)
                destination.pixels[static_cast<size_t>(y - asked.y + destY) * destination.width +
                                   (x - asked.x + destX)] =
                    pixels[static_cast<size_t>(y) * active->width + x];
        return;
    }
    const std::vector<Color32> pixels = ScreenPixels(block);
    // The pixels hold just the clipped block, so their rows are block.width apart, while the
    // destination index adds back whatever clipping cut from the lower-left corner.
    for (int y = 0; y < block.height; ++y)
        std::copy_n(pixels.begin() + static_cast<size_t>(y) * block.width, block.width,
                    destination.pixels.begin() +
                        (static_cast<size_t>(block.y + y - asked.y + destY) * destination.width +
                         (block.x - asked.x + destX)));
}

std::shared_ptr<Texture2D> ReadScreenPixels(const Rect& source) {
    const Block b = ToBlock(source);
    if (b.width <= 0 || b.height <= 0) {
        LogError("ReadScreenPixels: the block is empty");
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(b.width, b.height);
    if (texture->width != b.width) return nullptr;  // too big; Texture2D said why
    // ReadPixels prefers an active render texture, so it is switched off to reach the screen; this
    // pointer holds it meanwhile and lets it be restored.
    std::shared_ptr<RenderTexture> keep = RenderTexture::active();
    RenderTexture::SetActive(nullptr);
    ReadPixels(*texture, source, 0, 0);
    RenderTexture::SetActive(keep);
    return texture;
}

}  // namespace engine
