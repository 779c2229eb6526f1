#pragma once
// What the screen-space canvases of a world look like as triangles: every enabled graphic in
// draw order (canvas sort order, then hierarchy order), images simple, sliced or filled, raw
// images, texts as glyph quads, shadows and outlines behind their graphic, all clipped by the
// masks above them. Consecutive triangles that share a texture and a clip rect form one batch,
// so a renderer draws each batch with one call. Pure data: built and tested without a GPU.
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Graphic;
class Image;
class RawImage;
class Text;
class Texture2D;
class World;

struct UiVertex {
    float x, y;  // screen pixels from the bottom-left
    float u, v;
    Color32 color;
};

struct UiBatch {
    std::shared_ptr<Texture2D> texture;  // null: plain colour
    int firstVertex = 0;
    int vertexCount = 0;  // triangles: a multiple of 3
    bool clipped = false;
    Rect clip;  // screen pixels, when clipped
};

class CanvasDrawList {
public:
    void Build(World* world, int screenWidth, int screenHeight);

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<UiBatch>& batches() const { return batches_; }

private:
    struct Entry {
        Graphic* graphic;
        int order;
        std::vector<int> path;
    };
    void Emit(Graphic& graphic);
    void EmitImage(const Image& image, const Rect& r);
    void EmitRawImage(const RawImage& image, const Rect& r);
    void EmitText(const Text& text, const Rect& r);
    void Quad(const Rect& position, const Rect& uv, const Color& color);
    void Triangle(Vector2 a, Vector2 b, Vector2 c, const Rect& position, const Rect& uv, const Color& color);
    void UseTexture(const std::shared_ptr<Texture2D>& texture);
    void Flush(const std::vector<const class Shadow*>& effects, bool clipped, const Rect& clip);
    void Append(const std::shared_ptr<Texture2D>& texture, bool clipped, const Rect& clip, size_t from, size_t to,
                Vector2 offset, const Color* effect, bool useGraphicAlpha);

    std::vector<Entry> entries_;
    std::vector<UiVertex> vertices_;
    std::vector<UiBatch> batches_;
    // The graphic being emitted: its local-to-screen placement (2x3, column-major) and its
    // triangles, in runs of one texture.
    struct Piece {
        std::shared_ptr<Texture2D> texture;
        size_t first;
    };
    std::vector<UiVertex> scratch_;
    std::vector<Piece> pieces_;
    float m_[6] = {1, 0, 0, 1, 0, 0};
    float rasterScale_ = 1.0f;
};

}  // namespace engine
