/*
 * Turns a world's active screen-space graphics into one vertex list, cut into batches by texture
 * and clip rect. Build gathers and sorts the graphics, and for each one Emit writes triangles to
 * scratch_ and texture runs to pieces_. Flush then copies those runs, with shadow copies first,
 * into vertices_ through Append. Emit also sets m_ and rasterScale_, which the later steps read,
 * so a graphic must be flushed before the next one is emitted. Vertices are stored in paint order,
 * back to front.
 */
#include "engine/ui/draw/CanvasDrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/GraphicRegistry.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/graphics/Outline.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Shadow.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Sibling indices from the root down to t: a grandchild with index 1, under a child with index 2
// of root 0, gives {0, 2, 1}. Vectors compare element by element and a prefix comes first, so {0,
// 2} sorts before {0, 2, 1} and parents are drawn behind their children.
std::vector<int> HierarchyPath(const Transform* t) {
    std::vector<int> path;
    for (; t; t = t->parent()) path.push_back(t->GetSiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

// The screen box of a rect transform's rect.
Rect ScreenBox(const RectTransform& rt) {
    const std::array<Vector3, 4> corners = rt.GetWorldCorners();
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    // Looks at all four corners because a rotated rect can have its extremes at any of them. The
    // box is axis-aligned, so a 100 by 100 square turned by 45 degrees gets one about 141 wide.
    for (const Vector3& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // The inner max stops rects that don't overlap from giving a negative size. For x ranges 0..10
    // and 20..30, x0 is 20 and x1 is 10, so the width becomes 0, which Build then skips.
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

// The masks above the graphic (not its own object) clip it to their rects.
bool ClipOf(const Graphic& graphic, Rect& clip) {
    bool clipped = false;
    // Goes on up to the root, since nested masks all apply and each one narrows the clip further.
    for (Transform* t = graphic.transform()->parent(); t; t = t->parent()) {
        GameObject* g = t->gameObject();
        bool masks = false;
        for (size_t i = 0; i < g->componentCount() && !masks; ++i) {
            Component* c = g->componentAt(i);
            masks = c->isActiveAndEnabled() && (dynamic_cast<RectMask2D*>(c) || dynamic_cast<Mask*>(c));
        }
        auto* rt = dynamic_cast<RectTransform*>(t);
        // A mask on a plain Transform has no rect to clip to and is passed over.
        if (!masks || !rt) continue;
        const Rect box = ScreenBox(*rt);
        clip = clipped ? Intersect(clip, box) : box;
        clipped = true;
    }
    // When this is false, clip has not been written and must not be read.
    return clipped;
}

// A Mask that hides its own graphic still clips, but the graphic itself is not drawn.
bool HiddenByOwnMask(const Graphic& graphic) {
    auto* mask = graphic.gameObject()->GetComponent<Mask>();
    return mask && mask->isActiveAndEnabled() && !mask->showMaskGraphic;
}

// Converts the sprite's pixel rect to fractions of its texture: (64, 0, 32, 32) on a 128 by 64
// texture gives (0.5, 0, 0.25, 0.5). Without a usable texture the full 0..1 range is returned,
// which also avoids dividing by zero.
Rect SpriteUv(const Sprite* sprite) {
    if (!sprite || !sprite->texture || sprite->texture->width <= 0 || sprite->texture->height <= 0)
        return Rect(0, 0, 1, 1);
    const float w = static_cast<float>(sprite->texture->width), h = static_cast<float>(sprite->texture->height);
    return Rect(sprite->rect.x / w, sprite->rect.y / h, sprite->rect.width / w, sprite->rect.height / h);
}

// Where a ray from `center` at `angle` (radians) leaves the rect.
Vector2 RayExit(const Rect& r, Vector2 center, float angle) {
    const Vector2 d(std::cos(angle), std::sin(angle));
    // Takes the nearest of the edges the ray heads towards. From (0, 0) in a 100 by 50 rect at 45
    // degrees, the right edge is about 141 away and the top about 71, so the exit is (50, 50). An
    // almost zero component is ignored, as its division would blow up.
    float t = 1e30f;
    if (d.x > 1e-6f) t = std::min(t, (r.xMax() - center.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.xMin() - center.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.yMax() - center.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.yMin() - center.y) / d.y);
    if (t > 1e29f) t = 0.0f;
    return {center.x + d.x * t, center.y + d.y * t};
}

}  // namespace

void CanvasDrawList::Build(World* world, int screenWidth, int screenHeight) {
    vertices_.clear();
    batches_.clear();
    entries_.clear();
    GraphicRegistry* registry = world ? world->FindSystem<GraphicRegistry>() : nullptr;
    if (!registry) return;
    for (Graphic* g : registry->graphics()) {
        if (!g || !g->isActiveAndEnabled() || !g->rectTransform()) continue;
        Canvas* canvas = g->canvas();
        if (!canvas || !canvas->isActiveAndEnabled()) continue;
        // World-space canvases have no 3D UI pass; screen-space ones draw over the views.
        if (canvas->rootCanvas()->renderMode == RenderMode::WorldSpace) continue;
        entries_.push_back({g, canvas->renderSortingOrder(), HierarchyPath(g->transform())});
    }
    // Sorting order decides first, then depth-first hierarchy order. Graphics on the same object
    // have equal paths, and the stable sort keeps them in registry order.
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        if (a.order != b.order) return a.order < b.order;
        return a.path < b.path;
    });
    const Rect screen(0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    std::vector<const Shadow*> effects;
    for (const Entry& entry : entries_) {
        Graphic& g = *entry.graphic;
        if (HiddenByOwnMask(g)) continue;
        Rect clip;
        const bool clipped = ClipOf(g, clip);
        // An empty clip means the masks above share no area, so nothing could show.
        if (clipped && (clip.width <= 0 || clip.height <= 0)) continue;
        // Tests just the clip box against the screen; an unclipped graphic that lies off screen is
        // still emitted.
        if (clipped && (clip.xMax() <= 0 || clip.yMax() <= 0 || clip.xMin() >= screen.width || clip.yMin() >= screen.height))
            continue;
        scratch_.clear();
        pieces_.clear();
        Emit(g);
        if (scratch_.empty()) continue;
        effects.clear();
        for (Shadow* s : g.gameObject()->GetComponents<Shadow>())
            if (s->isActiveAndEnabled()) effects.push_back(s);
        Flush(effects, clipped, clip);
    }
}

// Starts a new run when the texture changes. A run that has no vertices yet is given the new
// texture instead, so no empty run is left between two others. Null is a valid texture here, as
// for an image without a sprite.
void CanvasDrawList::UseTexture(const std::shared_ptr<Texture2D>& texture) {
    if (!pieces_.empty() && pieces_.back().texture == texture) return;
    if (!pieces_.empty() && pieces_.back().first == scratch_.size()) {
        pieces_.back().texture = texture;
        return;
    }
    pieces_.push_back({texture, scratch_.size()});
}

void CanvasDrawList::Emit(Graphic& graphic) {
    const RectTransform& rt = *graphic.rectTransform();
    const Matrix4x4& m = rt.localToWorldMatrix();
    // Keeps the 2D part of the matrix: where local x goes, where local y goes, then the
    // translation. A scale of 2 at (10, 20) gives {2, 0, 0, 2, 10, 20}.
    m_[0] = m(0, 0), m_[1] = m(1, 0), m_[2] = m(0, 1), m_[3] = m(1, 1), m_[4] = m(0, 3), m_[5] = m(1, 3);
    // The root of the area scale is one average scale for both axes: 2 by 8 gives 4. Rotation
    // doesn't change it, and fabs keeps it valid for mirrored rects.
    rasterScale_ = std::sqrt(std::fabs(m_[0] * m_[3] - m_[1] * m_[2]));
    const Rect r = rt.rect();
    // Both sides must be empty to stop here, so text in a rect that is flat on one side still
    // reaches layout.
    if (r.width <= 0.0f && r.height <= 0.0f) return;
    if (auto* image = dynamic_cast<const Image*>(&graphic)) {
        EmitImage(*image, r);
    } else if (auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
        EmitRawImage(*raw, r);
    } else if (auto* text = dynamic_cast<const Text*>(&graphic)) {
        EmitText(*text, r);
    }
}

// Each point's uv comes from its fractional place in `position`, so a partial shape shows its own
// part of the image and not a squeezed whole. With position x 0..100 and uv x 0.5..0.75, a point
// at 25 gets u = 0.5625.
void CanvasDrawList::Triangle(Vector2 a, Vector2 b, Vector2 c, const Rect& position, const Rect& uv, const Color& color) {
    const Color32 c32(color);
    for (Vector2 p : {a, b, c}) {
        const float s = position.width != 0 ? (p.x - position.x) / position.width : 0.0f;
        const float t = position.height != 0 ? (p.y - position.y) / position.height : 0.0f;
        UiVertex v;
        v.x = m_[0] * p.x + m_[2] * p.y + m_[4];
        v.y = m_[1] * p.x + m_[3] * p.y + m_[5];
        v.u = uv.x + s * uv.width;
        v.v = uv.y + t * uv.height;
        v.color = c32;
        scratch_.push_back(v);
    }
}

void CanvasDrawList::Quad(const Rect& p, const Rect& uv, const Color& color) {
    // Also drops the cells of a sliced image whose border is zero on that side.
    if (p.width <= 0.0f || p.height <= 0.0f) return;
    const Vector2 a(p.xMin(), p.yMin()), b(p.xMax(), p.yMin()), c(p.xMax(), p.yMax()), d(p.xMin(), p.yMax());
    Triangle(a, b, c, p, uv, color);
    Triangle(a, c, d, p, uv, color);
}

void CanvasDrawList::EmitImage(const Image& image, const Rect& area) {
    const Color color = image.drawColor();
    if (color.a <= 0.0f) return;
    const std::shared_ptr<Sprite>& sprite = image.activeSprite();
    UseTexture(sprite ? sprite->texture : nullptr);
    const Rect uv = SpriteUv(sprite.get());
    Rect r = area;
    if (image.preserveAspect && sprite && sprite->rect.height > 0 &&
        (image.type == Image::Type::Simple || image.type == Image::Type::Filled)) {
        const float aspect = sprite->rect.width / sprite->rect.height;
        // A rect wider than the sprite is narrowed, otherwise it is made lower, and the result is
        // centred. A square sprite in a 200 by 100 rect becomes 100 wide, moved in by 50.
        if (r.width / std::max(r.height, 1e-6f) > aspect) {
            const float w = r.height * aspect;
            r = Rect(r.x + (r.width - w) * 0.5f, r.y, w, r.height);
        } else {
            const float h = r.width / aspect;
            r = Rect(r.x, r.y + (r.height - h) * 0.5f, r.width, h);
        }
    }
    if (image.type == Image::Type::Sliced && sprite && (sprite->border.x + sprite->border.y + sprite->border.z + sprite->border.w) > 0) {
        const float ppu = std::max(image.pixelsPerUnit(), 1e-4f);
        float left = sprite->border.x / ppu, bottom = sprite->border.y / ppu;
        float right = sprite->border.z / ppu, top = sprite->border.w / ppu;
        // Borders wider than the rect shrink together.
        if (left + right > r.width && left + right > 0) {
            // Borders of 30 and 30 in a rect 40 wide are scaled by 2/3 to 20 each, so they meet
            // without crossing.
            const float k = r.width / (left + right);
            left *= k, right *= k;
        }
        if (bottom + top > r.height && bottom + top > 0) {
            const float k = r.height / (bottom + top);
            bottom *= k, top *= k;
        }
        const float tw = static_cast<float>(sprite->texture->width), th = static_cast<float>(sprite->texture->height);
        const float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
        const float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
        // The uv cuts use the sprite's full border in pixels, so shrunken borders are squeezed and
        // not cropped.
        const float us[4] = {uv.xMin(), uv.xMin() + sprite->border.x / tw, uv.xMax() - sprite->border.z / tw, uv.xMax()};
        const float vs[4] = {uv.yMin(), uv.yMin() + sprite->border.y / th, uv.yMax() - sprite->border.w / th, uv.yMax()};
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) {
                if (x == 1 && y == 1 && !image.fillCenter) continue;
                Quad(Rect::MinMaxRect(xs[x], ys[y], xs[x + 1], ys[y + 1]),
                     Rect::MinMaxRect(us[x], vs[y], us[x + 1], vs[y + 1]), color);
            }
        return;
    }
    if (image.type != Image::Type::Filled) {
        Quad(r, uv, color);
        return;
    }
    const float amount = image.fillAmount();
    if (amount <= 0.0f) return;
    using Method = Image::FillMethod;
    if (image.fillMethod == Method::Horizontal || image.fillMethod == Method::Vertical) {
        const bool horizontal = image.fillMethod == Method::Horizontal;
        const bool fromEnd = image.fillOrigin == 1;  // right, or top
        Rect p = r, t = uv;
        if (horizontal) {
            p.width = r.width * amount, t.width = uv.width * amount;
            // The uv moves along with the rect, which uncovers the image from that end. An amount
            // of 0.25 on a rect 100 wide covers x 75..100 with the last quarter of the uv.
            if (fromEnd) p.x = r.xMax() - p.width, t.x = uv.xMax() - t.width;
        } else {
            p.height = r.height * amount, t.height = uv.height * amount;
            if (fromEnd) p.y = r.yMax() - p.height, t.y = uv.yMax() - t.height;
        }
        Quad(p, t, color);
        return;
    }
    // Radial fills: a fan from the centre (a corner, an edge's middle or the middle) sweeping
    // from the origin's direction, clockwise or not, cut at each rect corner it passes.
    const int origin = std::clamp(image.fillOrigin, 0, 3);
    Vector2 center;
    float startDeg = 0.0f, range = 360.0f;
    if (image.fillMethod == Method::Radial90) {
        // Indexed by origin: bottom-left, top-left, top-right, bottom-right. The start angles are
        // in degrees anticlockwise from +x and suit a clockwise sweep: from the bottom-left it
        // goes from 90 (up) to 0 (right), which spans the rect.
        static const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static const float starts[4] = {90, 0, -90, 180};
        center = corners[origin], startDeg = starts[origin], range = 90;
    } else if (image.fillMethod == Method::Radial180) {
        static const Vector2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        // From the bottom edge's middle, the sweep starts at the left (180) and passes over the
        // top to the right.
        static const float starts[4] = {180, 90, 0, -90};
        center = edges[origin], startDeg = starts[origin], range = 180;
    } else {
        // Origins here run bottom, right, top, left, unlike the bottom, left, top, right of the
        // half fill.
        static const float starts[4] = {-90, 0, 90, 180};
        center = {0.5f, 0.5f}, startDeg = starts[origin], range = 360;
    }
    // An anticlockwise sweep begins where the full clockwise one would end.
    if (!image.fillClockwise) startDeg -= range;
    const float sweep = range * amount * (image.fillClockwise ? -1.0f : 1.0f);
    const Vector2 c(r.x + center.x * r.width, r.y + center.y * r.height);
    const float start = startDeg * kPi / 180.0f, total = sweep * kPi / 180.0f;
    std::vector<float> cuts{0.0f};
    const Vector2 rectCorners[4] = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
    for (const Vector2& k : rectCorners) {
        const Vector2 d = k - c;
        // A corner that is the centre itself has no direction to cut at.
        if (d.sqrMagnitude() < 1e-8f) continue;
        // Measures how far along the sweep the corner lies, whichever way it turns. fmod keeps the
        // sign of its input, hence the added full turn for negative results.
        float offset = (std::atan2(d.y, d.x) - start) * (total < 0 ? -1.0f : 1.0f);
        offset = std::fmod(offset, 2 * kPi);
        if (offset < 0) offset += 2 * kPi;
        // Cuts at the very ends of the sweep are left out, as they would give sliver triangles.
        if (offset > 1e-5f && offset < std::fabs(total) - 1e-5f) cuts.push_back(offset);
    }
    cuts.push_back(std::fabs(total));
    std::sort(cuts.begin(), cuts.end());
    const float sign = total < 0 ? -1.0f : 1.0f;
    // A half clockwise Radial360 fill of a square from the bottom has cuts at 0, 45, 135 and 180
    // degrees, so three triangles. Without the corner cuts, a triangle would slice straight across
    // a corner.
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        const Vector2 a = RayExit(r, c, start + sign * cuts[i]);
        const Vector2 b = RayExit(r, c, start + sign * cuts[i + 1]);
        Triangle(c, a, b, r, uv, color);
    }
}

void CanvasDrawList::EmitRawImage(const RawImage& image, const Rect& r) {
    const Color color = image.drawColor();
    if (color.a <= 0.0f) return;
    UseTexture(image.texture);
    Quad(r, image.uvRect, color);
}

void CanvasDrawList::EmitText(const Text& text, const Rect& r) {
    // Static so that its memory is reused; it is shared by all draw lists, so calls must not
    // overlap.
    static std::vector<GlyphQuad> glyphs;
    const float alpha = CanvasGroup::InheritedAlpha(text.gameObject());
    if (alpha <= 0.0f || text.text.empty()) return;
    TextLayout::Layout(text, r, rasterScale_, glyphs);
    FontLibrary& fonts = FontLibrary::Shared();
    const Color tint = text.tint();
    for (const GlyphQuad& glyph : glyphs) {
        // Glyphs can lie on different font pages, and each change of page begins a new run.
        UseTexture(fonts.Page(glyph.page));
        Color c = glyph.color * tint;
        c.a *= alpha;
        Quad(glyph.position, glyph.uv, c);
    }
}

void CanvasDrawList::Flush(const std::vector<const Shadow*>& effects, bool clipped, const Rect& clip) {
    for (size_t p = 0; p < pieces_.size(); ++p) {
        const size_t from = pieces_[p].first;
        const size_t to = p + 1 < pieces_.size() ? pieces_[p + 1].first : scratch_.size();
        // Shadows behind the graphic: an outline is its shadow on all four diagonals.
        for (const Shadow* effect : effects) {
            const Vector2 d = effect->effectDistance;
            if (dynamic_cast<const Outline*>(effect)) {
                // A distance of (1, -1) gives the offsets (1, -1), (1, 1), (-1, -1) and (-1, 1),
                // so one outline makes five copies of the vertices, counting the graphic.
                for (Vector2 offset : {Vector2(d.x, d.y), Vector2(d.x, -d.y), Vector2(-d.x, d.y), Vector2(-d.x, -d.y)})
                    Append(pieces_[p].texture, clipped, clip, from, to, offset, &effect->effectColor, effect->useGraphicAlpha);
            } else {
                Append(pieces_[p].texture, clipped, clip, from, to, d, &effect->effectColor, effect->useGraphicAlpha);
            }
        }
        Append(pieces_[p].texture, clipped, clip, from, to, {}, nullptr, false);
    }
}

void CanvasDrawList::Append(const std::shared_ptr<Texture2D>& texture, bool clipped, const Rect& clip, size_t from,
                            size_t to, Vector2 offset, const Color* effect, bool useGraphicAlpha) {
    if (to <= from) return;
    // Compares with just the last batch, since joining an earlier one would change the paint
    // order. Clip rects matter only when both are clipped.
    const bool joins = !batches_.empty() && batches_.back().texture == texture && batches_.back().clipped == clipped &&
                       (!clipped || (batches_.back().clip.x == clip.x && batches_.back().clip.y == clip.y &&
                                     batches_.back().clip.width == clip.width && batches_.back().clip.height == clip.height));
    if (!joins) batches_.push_back({texture, static_cast<int>(vertices_.size()), 0, clipped, clip});
    // Effect distances are in the graphic's units, like its rect.
    const float dx = m_[0] * offset.x + m_[2] * offset.y, dy = m_[1] * offset.x + m_[3] * offset.y;
    for (size_t i = from; i < to; ++i) {
        UiVertex v = scratch_[i];
        v.x += dx, v.y += dy;
        if (effect) {
            Color c = *effect;
            // The shadow fades with the graphic: an effect alpha of 0.5 on a vertex alpha of 128
            // gives about 0.25. The colour itself is the effect's.
            if (useGraphicAlpha) c.a *= v.color.a / 255.0f;
            v.color = Color32(c);
        }
        vertices_.push_back(v);
    }
    // The last batch always covers the tail of vertices_, so raising its count is enough to take
    // in the new vertices.
    batches_.back().vertexCount += static_cast<int>(to - from);
}

}  // namespace engine
