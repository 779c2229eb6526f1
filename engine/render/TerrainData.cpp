/*
 * Stores terrain heights as fractions of the full height and answers queries in world units. Reads
 * of single samples go through Sample, which clamps the indices; interpolation builds on it, and
 * normals build on interpolation. Changing the size rescales every answer without touching the
 * grid, while changing the resolution wipes the grid, so the resolution has to be set before
 * heights are written.
 */
#include "engine/render/TerrainData.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Log.h"

namespace engine {
namespace {

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

TerrainData::TerrainData() {
    heights_.assign(static_cast<size_t>(resolution_) * resolution_, 0.0f);
}

void TerrainData::SetHeightmapResolution(int resolution) {
    // Each step doubles the cells and keeps the extra edge sample: 33, 65, 129 and so on to 4097.
    // A request for 100 gives 129, and 5000 stops at 4097.
    int rounded = kMinResolution;
    while (rounded < resolution && rounded < kMaxResolution) rounded = (rounded - 1) * 2 + 1;
    if (rounded != resolution)
        LogWarning("TerrainData '" + name + "': heightmap resolution " + std::to_string(resolution) +
                   " becomes " + std::to_string(rounded));
    resolution_ = rounded;
    // Happens even when the resolution stays the same, so this call also flattens the terrain.
    heights_.assign(static_cast<size_t>(resolution_) * resolution_, 0.0f);
}

void TerrainData::SetSize(const Vector3& size) {
    // Zero is allowed, so code that divides by a side has to check for it.
    if (!Finite(size) || size.x < 0.0f || size.y < 0.0f || size.z < 0.0f) {
        LogError("TerrainData '" + name + "': a terrain cannot have a negative or non-finite size");
        return;
    }
    size_ = size;
}

Vector3 TerrainData::heightmapScale() const {
    // There is one cell fewer than samples: 33 samples over 1000 units lie 1000 / 32 = 31.25
    // apart.
    const float cells = static_cast<float>(resolution_ - 1);
    return {size_.x / cells, size_.y, size_.z / cells};
}

float TerrainData::Sample(int x, int y) const {
    x = std::clamp(x, 0, resolution_ - 1);
    y = std::clamp(y, 0, resolution_ - 1);
    return heights_[static_cast<size_t>(y) * resolution_ + x];
}

float TerrainData::GetHeight(int x, int y) const {
    return Sample(x, y) * size_.y;
}

std::vector<std::vector<float>> TerrainData::GetHeights(int xBase, int yBase, int width, int height) const {
    // The result begins at the clipped corner. With xBase = -2 and width 5, x0 is 0 and x1 is 3,
    // so each row holds three values and the first is column 0.
    const int x0 = std::max(xBase, 0), y0 = std::max(yBase, 0);
    const int x1 = std::min(xBase + std::max(width, 0), resolution_);
    const int y1 = std::min(yBase + std::max(height, 0), resolution_);
    if (x0 != xBase || y0 != yBase || x1 - xBase != width || y1 - yBase != height)
        LogWarning("TerrainData '" + name + "': GetHeights block reaches outside the grid and is clipped");
    std::vector<std::vector<float>> out;
    for (int y = y0; y < y1; ++y) {
        const float* row = &heights_[static_cast<size_t>(y) * resolution_];
        // For a block wholly left of the grid x1 falls below x0; taking the larger makes an empty
        // row instead of a reversed range.
        out.emplace_back(row + x0, row + std::max(x0, x1));
    }
    return out;
}

void TerrainData::SetHeights(int xBase, int yBase, const std::vector<std::vector<float>>& heights) {
    bool clipped = false;
    for (size_t j = 0; j < heights.size(); ++j) {
        const int y = yBase + static_cast<int>(j);
        // Rows may differ in length, since each is walked by its own size.
        for (size_t i = 0; i < heights[j].size(); ++i) {
            const int x = xBase + static_cast<int>(i);
            if (x < 0 || y < 0 || x >= resolution_ || y >= resolution_) {
                clipped = true;
                continue;
            }
            const float h = heights[j][i];
            heights_[static_cast<size_t>(y) * resolution_ + x] =
                std::isfinite(h) ? std::clamp(h, 0.0f, 1.0f) : 0.0f;
        }
    }
    if (clipped)
        LogWarning("TerrainData '" + name + "': SetHeights skipped samples outside the " +
                   std::to_string(resolution_) + " x " + std::to_string(resolution_) + " grid");
}

float TerrainData::GetInterpolatedHeight(float x, float y) const {
    const float cells = static_cast<float>(resolution_ - 1);
    const float fx = std::clamp(std::isfinite(x) ? x : 0.0f, 0.0f, 1.0f) * cells;
    const float fy = std::clamp(std::isfinite(y) ? y : 0.0f, 0.0f, 1.0f) * cells;
    // Keeps ix + 1 on the grid at the far edge: for x = 1 with 33 samples, fx is 32, ix is 31 and
    // tx is 1, which yields the last column exactly.
    const int ix = std::min(static_cast<int>(fx), resolution_ - 2);
    const int iy = std::min(static_cast<int>(fy), resolution_ - 2);
    const float tx = fx - ix, ty = fy - iy;
    const float bottom = Sample(ix, iy) + (Sample(ix + 1, iy) - Sample(ix, iy)) * tx;
    const float top = Sample(ix, iy + 1) + (Sample(ix + 1, iy + 1) - Sample(ix, iy + 1)) * tx;
    return (bottom + (top - bottom) * ty) * size_.y;
}

Vector3 TerrainData::GetInterpolatedNormal(float x, float y) const {
    const float step = 1.0f / static_cast<float>(resolution_ - 1);
    const Vector3 scale = heightmapScale();
    if (scale.x <= 0.0f || scale.z <= 0.0f) return Vector3::up();  // a flat, sizeless terrain
    // The two points lie two cells apart, hence the division by twice the spacing. A rise of 62.5
    // across cells of 31.25 is a slope of 1 and gives a normal of about (-0.71, 0.71, 0).
    const float dx = GetInterpolatedHeight(x + step, y) - GetInterpolatedHeight(x - step, y);
    const float dz = GetInterpolatedHeight(x, y + step) - GetInterpolatedHeight(x, y - step);
    return Vector3(-dx / (2.0f * scale.x), 1.0f, -dz / (2.0f * scale.z)).normalized();
}

}  // namespace engine
