/*
 * Stores six square faces as row-by-row arrays of Color32 and converts to or from Color at each
 * read or write. The format and mip flag are only recorded and do not change the storage. Each
 * pixel method first goes through FaceIndex, which turns a bad face and an empty cubemap into the
 * same -1.
 */
#include "engine/render/Cubemap.h"

#include <string>

#include "engine/log/Log.h"

namespace engine {
namespace {
constexpr int kMaxCubemapSide = 2048;
}

Cubemap::Cubemap(int size, TextureFormat format, bool mipChain) : format_(format), mipChain_(mipChain) {
    if (size < 1 || size > kMaxCubemapSide) {
        LogError("Cubemap: a face side of " + std::to_string(size) + " is outside 1.." +
                 std::to_string(kMaxCubemapSide));
        // size_ stays 0 here, which makes FaceIndex refuse each face from then on.
        return;
    }
    size_ = size;
    for (auto& face : faces_) face.assign(static_cast<size_t>(size) * size, Color32{0, 0, 0, 0});
}

int Cubemap::FaceIndex(CubemapFace face) const {
    const int index = static_cast<int>(face);
    return index >= 0 && index < 6 && size_ > 0 ? index : -1;
}

bool Cubemap::Inside(int x, int y) const {
    return x >= 0 && y >= 0 && x < size_ && y < size_;
}

Color Cubemap::GetPixel(CubemapFace face, int x, int y) const {
    const int f = FaceIndex(face);
    if (f < 0 || !Inside(x, y)) return Color::clear();
    // Rows follow one another: with a side of 4, pixel (1, 2) is entry 2 * 4 + 1 = 9.
    return Color(faces_[f][static_cast<size_t>(y) * size_ + x]);
}

void Cubemap::SetPixel(CubemapFace face, int x, int y, const Color& color) {
    const int f = FaceIndex(face);
    if (f < 0 || !Inside(x, y)) return;
    faces_[f][static_cast<size_t>(y) * size_ + x] = Color32(color);
}

std::vector<Color> Cubemap::GetPixels(CubemapFace face) const {
    std::vector<Color> out;
    const int f = FaceIndex(face);
    if (f < 0) return out;
    out.reserve(faces_[f].size());
    for (const Color32& c : faces_[f]) out.push_back(Color(c));
    return out;
}

bool Cubemap::SetPixels(const std::vector<Color>& colors, CubemapFace face) {
    const int f = FaceIndex(face);
    // The face test must come first, as f may be -1 and must not index faces_.
    if (f < 0 || colors.size() != faces_[f].size()) {
        LogError("Cubemap '" + name + "': SetPixels needs " + std::to_string(size_ * size_) +
                 " colours, got " + std::to_string(colors.size()));
        return false;
    }
    for (size_t i = 0; i < colors.size(); ++i) faces_[f][i] = Color32(colors[i]);
    return true;
}

void Cubemap::Fill(CubemapFace face, const Color& color) {
    const int f = FaceIndex(face);
    // Reusing the current length keeps the face at size_ * size_ entries.
    if (f >= 0) faces_[f].assign(faces_[f].size(), Color32(color));
}

}  // namespace engine
