#pragma once
// Draws a CanvasDrawList over the bound target: one draw call per batch, alpha blended, clipped
// batches through the scissor.
#include <string>

#include "engine/render/gl/GlProgram.h"

namespace engine {

class CanvasDrawList;
class GlAssetCache;

class GlUiDrawer {
public:
    explicit GlUiDrawer(GlAssetCache& assets) : assets_(assets) {}
    ~GlUiDrawer();
    bool Build(std::string& error);
    // Returns the draw calls made.
    int Draw(const CanvasDrawList& list, int targetWidth, int targetHeight);

private:
    GlAssetCache& assets_;
    GlProgram program_;
    unsigned array_ = 0;
    unsigned buffer_ = 0;
    long capacity_ = 0;
    int targetSize_ = -1, texture_ = -1;
};

}  // namespace engine
