/*
 * Turns one camera view into GL draw calls using two shader programs, one for the sky and one for
 * everything else. Build has to succeed before Draw, because it compiles the programs and makes
 * the vertex arrays that drawing binds. Draw clears, paints the sky, then fills two lists: mesh
 * parts that stay in GPU buffers, and strips whose world-space triangles are computed here. Both
 * lists are sorted and sent through the surface program, meshes first. The uniform state cached in
 * boundMaterial_ is shared by the two drawing paths, so whoever overwrites those uniforms must
 * also reset it.
 */
#include "engine/render/gl/GlSceneDrawer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/gl/GlAssetCache.h"
#include "engine/render/gl/GlShaderSources.h"
#include "engine/resources/Sprite.h"

namespace engine {
namespace {

// Position 3, normal 3, uv 2 and colour 4. PushVertex and the attribute sizes in Build must keep
// adding up to this.
constexpr int kFloatsPerVertex = 12;

const Material& DefaultMaterial() {
    static const Material white = [] {
        Material m;
        m.SetColor(Color::white());
        return m;
    }();
    return white;
}

// A material without "_Color" counts as white, which leaves its texture unchanged when the shader
// multiplies them.
Color BaseColor(const Material& material) {
    return material.HasProperty("_Color") ? material.color() : Color::white();
}

// Either condition is enough: a material in queue 2000 with alpha 0.5 is still blended and sorted
// with the transparent ones.
bool IsTransparent(const Material& material) {
    return material.renderQueue >= 2500 || BaseColor(material).a < 0.999f;
}

// "Unlit" may stand anywhere in the shader name, while the other words count only as a prefix,
// since rfind(x, 0) can match only at position 0. So "UI/Panel" is unlit but "My/UI/Panel" is lit.
bool IsLit(const Material& material) {
    const std::string& s = material.shader;
    return s.find("Unlit") == std::string::npos && s.rfind("UI/", 0) != 0 && s.rfind("Sprites/", 0) != 0 &&
           s.rfind("Particles/", 0) != 0 && s.rfind("Skybox/", 0) != 0;
}

// The inverse transpose of the upper 3x3, so normals stay upright under non-uniform scale.
void NormalMatrix(const Matrix4x4& model, float out[9]) {
    Matrix4x4 inverse;
    // A model flattened to zero scale on an axis has no inverse; identity then keeps the normals
    // finite.
    if (!model.TryInverse(inverse)) inverse = Matrix4x4::identity();
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) out[c * 3 + r] = inverse(c, r);
}

// The fixed normal only fills the vertex layout; DrawStrip switches lighting off, so it has no
// effect on the colour.
void PushVertex(std::vector<float>& v, const Vector3& p, Vector2 uv, const Color& c) {
    v.insert(v.end(), {p.x, p.y, p.z, 0.0f, 0.0f, -1.0f, uv.x, uv.y, c.r, c.g, c.b, c.a});
}

// A ribbon through the points, turned to face the eye, width and colour blended along its length.
void BuildStrip(const std::vector<Vector3>& points, float startWidth, float endWidth, const Color& startColor,
                const Color& endColor, const Vector3& eye, std::vector<float>& out) {
    // A single point has no direction, and n - 1 below would divide by zero.
    if (points.size() < 2) return;
    const size_t n = points.size();
    std::vector<Vector3> left(n), right(n);
    std::vector<Color> colors(n);
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        // The direction runs from the previous point to the next one, with the indices clamped at
        // both ends. With four points, point 0 uses points 1 and 0, point 1 uses 2 and 0, and
        // point 3 uses 3 and 2.
        const Vector3 along = points[std::min(i + 1, n - 1)] - points[i > 0 ? i - 1 : 0];
        Vector3 side = Vector3::Cross(along, eye - points[i]);
        // The cross product vanishes when neighbours coincide or the ribbon points straight at the
        // eye; a fixed axis then avoids normalizing a zero vector.
        side = side.sqrMagnitude() > 1e-12f ? side.normalized() : Vector3(1, 0, 0);
        // Half the blended width goes to each side. With widths 1 and 3, the middle of three
        // points has t = 0.5, width 2 and half 1.
        const float half = 0.5f * (startWidth + (endWidth - startWidth) * t);
        left[i] = points[i] - side * half;
        right[i] = points[i] + side * half;
        colors[i] = Color::Lerp(startColor, endColor, t);
    }
    // Two triangles per segment, so three points give 12 vertices. Neighbouring segments reuse the
    // same left and right corners, which leaves no gaps at the bends.
    for (size_t i = 0; i + 1 < n; ++i) {
        const float u0 = static_cast<float>(i) / static_cast<float>(n - 1);
        const float u1 = static_cast<float>(i + 1) / static_cast<float>(n - 1);
        PushVertex(out, left[i], {u0, 0}, colors[i]);
        PushVertex(out, right[i], {u0, 1}, colors[i]);
        PushVertex(out, right[i + 1], {u1, 1}, colors[i + 1]);
        PushVertex(out, left[i], {u0, 0}, colors[i]);
        PushVertex(out, right[i + 1], {u1, 1}, colors[i + 1]);
        PushVertex(out, left[i + 1], {u1, 0}, colors[i + 1]);
    }
}

void SetViewport(const Rect& r) {
    const int x = static_cast<int>(std::lround(r.x)), y = static_cast<int>(std::lround(r.y));
    // The size comes from the rounded edges, not from a rounded width, so views side by side
    // neither overlap nor leave a gap. A rect from 0 with width 100.5 ends at 101, just where one
    // starting at 100.5 begins.
    const int w = static_cast<int>(std::lround(r.x + r.width)) - x;
    const int h = static_cast<int>(std::lround(r.y + r.height)) - y;
    // GL rejects negative sizes, hence the clamp. The scissor gets the same box because glClear
    // ignores the viewport.
    glViewport(x, y, std::max(w, 0), std::max(h, 0));
    glScissor(x, y, std::max(w, 0), std::max(h, 0));
}

// A unit vector picked by the seed, spread evenly over the sphere.
Vector3 SeededDirection(unsigned seed) {
    // The low 16 bits choose the height and the next 16 the angle; equal steps in height cover
    // equal areas of a sphere. Seed 0 gives z = -1 and r = 0, the vector (0, 0, -1).
    const float u = static_cast<float>(seed & 0xFFFF) / 65535.0f, v = static_cast<float>(seed >> 16) / 65535.0f;
    const float z = 2.0f * u - 1.0f, angle = 6.2831853f * v, r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

// Builds a white texture whose alpha alone carries the shape, so tinting it gives a clean particle
// colour.
std::shared_ptr<Texture2D> SoftDot() {
    constexpr int kSize = 32;
    auto dot = std::make_shared<Texture2D>(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
            const float falloff = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            // The smoothstep curve is flat at both ends, which hides the rim: falloff 0.25 becomes
            // about 0.16 and 0.5 stays 0.5. Corner texels lie further than 1 from the centre and
            // were clamped to 0.
            dot->SetPixel(x, y, Color(1, 1, 1, falloff * falloff * (3 - 2 * falloff)));
        }
    return dot;
}

}  // namespace

// The cache is held by reference, so it must outlive the drawer.
GlSceneDrawer::GlSceneDrawer(GlAssetCache& assets) : assets_(assets), particleDot_(SoftDot()) {}

// Needs the GL context to be current. The names are still 0 if Build did not get as far as
// creating them.
GlSceneDrawer::~GlSceneDrawer() {
    if (skyArray_) glDeleteVertexArrays(1, &skyArray_);
    if (dynamicArray_) glDeleteVertexArrays(1, &dynamicArray_);
    if (dynamicBuffer_) glDeleteBuffers(1, &dynamicBuffer_);
}

bool GlSceneDrawer::Build(std::string& error) {
    if (!surface_.Build(glsl::kSurfaceVertex, glsl::kSurfaceFragment, error)) return false;
    if (!sky_.Build(glsl::kSkyVertex, glsl::kSkyFragment, error)) return false;
    GlProgram& p = surface_;
    // Filled by position, so this order must follow the declaration order in Locations. All
    // members are int, and a swapped pair would compile and set the wrong uniform.
    at_ = {p.Uniform("uModel"),          p.Uniform("uViewProjection"), p.Uniform("uNormalMatrix"),
           p.Uniform("uUvTransform"),    p.Uniform("uColor"),          p.Uniform("uMainTex"),
           p.Uniform("uLit"),            p.Uniform("uAmbientSky"),     p.Uniform("uAmbientEquator"),
           p.Uniform("uAmbientGround"),  p.Uniform("uSunDirection"),   p.Uniform("uSunColor"),
           p.Uniform("uPointCount"),     p.Uniform("uPointPositionRange"), p.Uniform("uPointColor"),
           p.Uniform("uFogMode"),        p.Uniform("uFogColor"),       p.Uniform("uFogParams"),
           p.Uniform("uEye")};
    // Stays without attributes: the sky shader makes its corners from gl_VertexID, but a core
    // profile still needs a vertex array bound to draw.
    glGenVertexArrays(1, &skyArray_);
    glGenVertexArrays(1, &dynamicArray_);
    glGenBuffers(1, &dynamicBuffer_);
    glBindVertexArray(dynamicArray_);
    glBindBuffer(GL_ARRAY_BUFFER, dynamicBuffer_);
    const int sizes[4] = {3, 3, 2, 4};
    size_t offset = 0;
    for (GLuint a = 0; a < 4; ++a) {
        glEnableVertexAttribArray(a);
        // Records the buffer bound at this moment, so the bind must come first. The offsets come
        // out as 0, 12, 24 and 32 bytes in a stride of 48.
        glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, kFloatsPerVertex * sizeof(float),
                              reinterpret_cast<void*>(offset));
        offset += sizes[a] * sizeof(float);
    }
    glBindVertexArray(0);
    return true;
}

// Rebuilds both lists for this view, since distances and ribbon shapes depend on the eye.
// Renderers of other types than those tested below are passed over.
void GlSceneDrawer::Gather(const CameraView& view) {
    items_.clear();
    strips_.clear();
    const Vector3 eye = view.camera->transform()->position();
    auto add = [&](const Renderer& renderer, const std::shared_ptr<Mesh>& mesh) {
        if (!mesh || mesh->vertexCount() == 0) return;
        const Matrix4x4& model = renderer.transform()->localToWorldMatrix();
        // Squared distance orders the same as distance and saves the root; strips use the same
        // measure.
        const float distance = (renderer.bounds().center - eye).sqrMagnitude();
        for (int sub = 0; sub < mesh->subMeshCount(); ++sub) {
            const size_t slot = static_cast<size_t>(sub);
            // Only an entirely empty material list falls back to white. A null entry, or a slot
            // past the end, gives nullptr: three sub-meshes with two materials draw just the first
            // two.
            const Material* material = slot < renderer.sharedMaterials.size() && renderer.sharedMaterials[slot]
                                           ? renderer.sharedMaterials[slot].get()
                                           : (renderer.sharedMaterials.empty() ? &DefaultMaterial() : nullptr);
            if (!material) continue;  // a sub-mesh without a material slot is not drawn
            items_.push_back({&renderer, mesh, sub, material, model, distance, IsTransparent(*material)});
        }
    };
    for (Renderer* r : view.visible) {
        if (auto* mesh = dynamic_cast<MeshRenderer*>(r)) {
            if (auto* filter = r->gameObject()->GetComponent<MeshFilter>()) add(*mesh, filter->sharedMesh);
        } else if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(r)) {
            add(*skinned, skinned->sharedMesh);
        } else if (auto* line = dynamic_cast<LineRenderer*>(r)) {
            // Works on a copy, so the transform and the closing point below do not change the
            // component.
            std::vector<Vector3> points = line->positions;
            if (!line->useWorldSpace)
                for (Vector3& p : points) p = line->transform()->TransformPoint(p);
            // Repeating the first point closes the ring: A, B, C becomes A, B, C, A, which is
            // three segments.
            if (line->loop && !points.empty()) points.push_back(points.front());
            Strip strip{{}, line->sharedMaterial().get(), (line->bounds().center - eye).sqrMagnitude(), nullptr};
            BuildStrip(points, line->startWidth * line->widthMultiplier, line->endWidth * line->widthMultiplier,
                       line->startColor, line->endColor, eye, strip.vertices);
            strips_.push_back(std::move(strip));
        } else if (auto* trail = dynamic_cast<TrailRenderer*>(r)) {
            std::vector<Vector3> points;
            for (int i = 0; i < trail->positionCount(); ++i) points.push_back(trail->GetPosition(i));
            // Newest point first, so the start width and colour sit at the object.
            std::reverse(points.begin(), points.end());
            Strip strip{{}, trail->sharedMaterial().get(), (trail->bounds().center - eye).sqrMagnitude(), nullptr};
            BuildStrip(points, trail->startWidth * trail->widthMultiplier, trail->endWidth * trail->widthMultiplier,
                       trail->startColor, trail->endColor, eye, strip.vertices);
            strips_.push_back(std::move(strip));
        } else if (auto* sprite = dynamic_cast<SpriteRenderer*>(r)) {
            const Sprite* s = sprite->sprite.get();
            if (!s || !s->texture || s->texture->width == 0) continue;
            // Converts pixels to local units, with the pivot at the local origin. A rect 64 wide
            // at 100 pixels per unit is 0.64 wide, and a pivot of 0.5 starts it at -0.32.
            const float w = s->rect.width / s->pixelsPerUnit, h = s->rect.height / s->pixelsPerUnit;
            const float x0 = -s->pivot.x * w, y0 = -s->pivot.y * h;
            // The sprite's part of its texture as fractions: x 32 and width 32 in a texture 128
            // wide give u from 0.25 to 0.5.
            float u0 = s->rect.x / s->texture->width, u1 = (s->rect.x + s->rect.width) / s->texture->width;
            float v0 = s->rect.y / s->texture->height, v1 = (s->rect.y + s->rect.height) / s->texture->height;
            // Flipping swaps texture coordinates, not corners, so a sprite with an off-centre
            // pivot stays in place.
            if (sprite->flipX) std::swap(u0, u1);
            if (sprite->flipY) std::swap(v0, v1);
            const Transform& t = *sprite->transform();
            const Vector3 a = t.TransformPoint({x0, y0, 0}), b = t.TransformPoint({x0 + w, y0, 0});
            const Vector3 c = t.TransformPoint({x0 + w, y0 + h, 0}), d = t.TransformPoint({x0, y0 + h, 0});
            Strip strip{{}, sprite->sharedMaterial().get(), (sprite->bounds().center - eye).sqrMagnitude(), nullptr};
            const Color tint = sprite->color;
            PushVertex(strip.vertices, a, {u0, v0}, tint);
            PushVertex(strip.vertices, b, {u1, v0}, tint);
            PushVertex(strip.vertices, c, {u1, v1}, tint);
            PushVertex(strip.vertices, a, {u0, v0}, tint);
            PushVertex(strip.vertices, c, {u1, v1}, tint);
            PushVertex(strip.vertices, d, {u0, v1}, tint);
            // Takes the place of the material's texture in DrawStrip; the material still supplies
            // the base colour.
            strip.sprite = sprite->sprite->texture;
            strips_.push_back(std::move(strip));
        }
    }
}

// Computes each particle's place directly from its age and seed and keeps no motion state, so the
// same seed follows the same path from frame to frame.
void GlSceneDrawer::GatherParticles(const CameraView& view, const RenderFrame& scene) {
    // Static to keep its capacity between calls. All drawers share it, so this must not run on two
    // threads at once.
    static std::vector<ParticleSystem::LiveParticle> live;
    const Transform& eye = *view.camera->transform();
    // Quads built on the camera's own axes lie parallel to the image plane.
    const Vector3 right = eye.right(), up = eye.up();
    for (ParticleSystem* system : scene.particleSystems) {
        const int layer = system->gameObject()->layer;
        // These systems come from the scene, not from the view's visible list, so the culling mask
        // is applied here. The range test comes first because shifting by a negative or too large
        // layer is undefined; layer 5 tests the bit with value 32.
        if (layer < 0 || layer >= Camera::kLayerCount || !(static_cast<unsigned>(view.camera->cullingMask) & (1u << layer)))
            continue;
        system->GetLiveParticles(live);
        if (live.empty()) continue;
        const ParticleSystemMainModule& m = system->main;
        const Vector3 origin = system->transform()->position(), forward = system->transform()->forward();
        // The floor keeps the fade below from dividing by zero.
        const float lifetime = std::max(m.startLifetime, 1e-3f), half = 0.5f * m.startSize;
        // A whole system is one strip, sorted by its emitter's position; its particles are not
        // sorted among themselves. The null material makes DrawStrip use the white default.
        Strip strip{{}, nullptr, (origin - eye.position()).sqrMagnitude(), particleDot_};
        strip.vertices.reserve(live.size() * 6 * kFloatsPerVertex);
        // With a unit forward, a sideways push of length 0.5 tilts the direction by at most 30
        // degrees and can't cancel it, so there is always something to normalize.
        for (const ParticleSystem::LiveParticle& p : live) {
            // Out along the emitter's forward, spread in a cone, falling with the gravity modifier.
            const Vector3 direction = (forward + SeededDirection(p.seed) * 0.5f).normalized();
            // Fall is half of g times age squared: at age 2 with modifier 1 the particle has
            // dropped 19.62 units.
            const Vector3 at = origin + direction * (m.startSpeed * p.age) +
                               Vector3(0, -9.81f * m.gravityModifier * 0.5f * p.age * p.age, 0);
            Color c = m.startColor;
            // Fades linearly over the lifetime: at age 1 of 4, three quarters of the alpha remain.
            c.a *= std::clamp(1.0f - p.age / lifetime, 0.0f, 1.0f);
            const Vector3 a = at - right * half - up * half, b = at + right * half - up * half;
            const Vector3 d = at - right * half + up * half, e = at + right * half + up * half;
            PushVertex(strip.vertices, a, {0, 0}, c);
            PushVertex(strip.vertices, b, {1, 0}, c);
            PushVertex(strip.vertices, e, {1, 1}, c);
            PushVertex(strip.vertices, a, {0, 0}, c);
            PushVertex(strip.vertices, e, {1, 1}, c);
            PushVertex(strip.vertices, d, {0, 1}, c);
        }
        strips_.push_back(std::move(strip));
    }
}

// Writes to whichever program is current, so surface_.Use() must come first.
void GlSceneDrawer::SetLights(const CameraView& view, const RenderFrame& scene) {
    const RenderSettings defaults;
    const RenderSettings& settings = scene.settings ? *scene.settings : defaults;
    const float k = settings.ambientIntensity;
    Color sky = settings.ambientSkyColor, equator = settings.ambientEquatorColor, ground = settings.ambientGroundColor;
    // With three equal colours the shader's blend by normal gives the same ambient light in all
    // directions.
    if (settings.ambientMode == AmbientMode::Flat || settings.ambientMode == AmbientMode::Custom) equator = ground = sky;
    glUniform3f(at_.ambientSky, sky.r * k, sky.g * k, sky.b * k);
    glUniform3f(at_.ambientEquator, equator.r * k, equator.g * k, equator.b * k);
    glUniform3f(at_.ambientGround, ground.r * k, ground.g * k, ground.b * k);

    const Light* sun = settings.sun ? settings.sun.get() : nullptr;
    // An inactive chosen sun is dropped, and the first active directional light in the scene takes
    // its place. Further directional lights add nothing.
    if (sun && !sun->isActiveAndEnabled()) sun = nullptr;
    const Vector3 eye = view.camera->transform()->position();
    std::vector<const Light*> points;
    for (const Light* light : scene.lights) {
        if (!light->isActiveAndEnabled()) continue;
        if (light->type == LightType::Directional) {
            if (!sun) sun = light;
        } else if (light->type == LightType::Point || light->type == LightType::Spot) {
            points.push_back(light);
        }
    }
    if (sun) {
        // The shader compares the normal with the direction towards the light, hence the minus.
        const Vector3 toLight = -sun->transform()->forward();
        const Color c = sun->color * sun->intensity;
        glUniform3f(at_.sunDirection, toLight.x, toLight.y, toLight.z);
        glUniform3f(at_.sunColor, c.r, c.g, c.b);
    } else {
        // Black cancels the sun term, so whatever direction was left from an earlier view does not
        // matter.
        glUniform3f(at_.sunColor, 0, 0, 0);
    }
    // The lamps nearest the eye light the view.
    std::sort(points.begin(), points.end(), [&](const Light* a, const Light* b) {
        return (a->transform()->position() - eye).sqrMagnitude() < (b->transform()->position() - eye).sqrMagnitude();
    });
    // The list is sorted by now, so the cap drops the farthest: of seven lamps the nearest four
    // remain.
    const int count = std::min<int>(static_cast<int>(points.size()), glsl::kMaxPointLights);
    float positions[4 * glsl::kMaxPointLights] = {}, colors[3 * glsl::kMaxPointLights] = {};
    for (int i = 0; i < count; ++i) {
        const Vector3 p = points[i]->transform()->position();
        const Color c = points[i]->color * points[i]->intensity;
        positions[i * 4 + 0] = p.x, positions[i * 4 + 1] = p.y, positions[i * 4 + 2] = p.z;
        // The range travels in w, and the shader divides by it, so it must not be zero.
        positions[i * 4 + 3] = std::max(points[i]->range, 1e-3f);
        colors[i * 3 + 0] = c.r, colors[i * 3 + 1] = c.g, colors[i * 3 + 2] = c.b;
    }
    glUniform1i(at_.pointCount, count);
    glUniform4fv(at_.pointPositionRange, glsl::kMaxPointLights, positions);
    glUniform3fv(at_.pointColor, glsl::kMaxPointLights, colors);

    int fogMode = 0;
    // The enum values go straight to the shader, where 0 is off, 1 linear, 2 exponential and
    // anything else exponential squared. With linear fog from 10 to 50, a point 20 away keeps 0.75
    // of its own colour.
    if (settings.fog) fogMode = static_cast<int>(settings.fogMode);
    glUniform1i(at_.fogMode, fogMode);
    glUniform3f(at_.fogColor, settings.fogColor.r, settings.fogColor.g, settings.fogColor.b);
    glUniform3f(at_.fogParams, settings.fogDensity, settings.fogStartDistance, settings.fogEndDistance);
    glUniform3f(at_.eye, eye.x, eye.y, eye.z);
}

void GlSceneDrawer::DrawSky(const CameraView& view, const RenderFrame& scene) {
    const Material* skybox = scene.settings ? scene.settings->skybox.get() : nullptr;
    if (!skybox) return;
    Color tint = skybox->HasProperty("_Tint") ? skybox->GetColor("_Tint") : Color(0.5f, 0.5f, 0.5f, 1.0f);
    const float exposure = skybox->HasProperty("_Exposure") ? skybox->GetFloat("_Exposure") : 1.0f;
    // Doubling makes the default half grey neutral: 0.5 * 2 * exposure 1 is white.
    tint = tint * (2.0f * exposure);
    const Color horizon = Color::Lerp(tint, Color::white(), 0.45f) ;
    const Color ground = scene.settings->ambientGroundColor;
    Matrix4x4 inverse;
    // Without an inverse there are no view directions, and the background colour from the clear
    // stays.
    if (!(view.projection * view.worldToCamera).TryInverse(inverse)) return;
    sky_.Use();
    glUniformMatrix4fv(sky_.Uniform("uInverseViewProjection"), 1, GL_FALSE, inverse.m);
    glUniform3f(sky_.Uniform("uSkyTop"), tint.r, tint.g, tint.b);
    glUniform3f(sky_.Uniform("uSkyHorizon"), horizon.r, horizon.g, horizon.b);
    glUniform3f(sky_.Uniform("uGround"), ground.r, ground.g, ground.b);
    glDepthMask(GL_FALSE);
    // The sky lies at depth 1, the same as the cleared buffer, so GL_LESS would reject it.
    glDepthFunc(GL_LEQUAL);
    glBindVertexArray(skyArray_);
    // The vertex numbers 0, 1 and 2 become corners (-1, -1), (3, -1) and (-1, 3), one triangle
    // that covers the view.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

void GlSceneDrawer::DrawItem(const Item& item) {
    const Material& material = *item.material;
    // Sends the material's uniforms only when the material changes, which pays off because Draw
    // groups opaque items by material.
    if (&material != boundMaterial_) {
        boundMaterial_ = &material;
        const Color c = BaseColor(material);
        glUniform4f(at_.color, c.r, c.g, c.b, c.a);
        glUniform1i(at_.lit, IsLit(material) ? 1 : 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, assets_.TextureOf(material.mainTexture()));
        const Vector2 scale = material.HasProperty("_MainTex") ? material.GetTextureScale("_MainTex") : Vector2(1, 1);
        const Vector2 offset = material.HasProperty("_MainTex") ? material.GetTextureOffset("_MainTex") : Vector2(0, 0);
        glUniform4f(at_.uvTransform, scale.x, scale.y, offset.x, offset.y);
    }
    const GlMesh& gpu = assets_.MeshOf(item.mesh);
    // The uploaded mesh can hold fewer ranges than the sub-mesh index asks for; such an item is
    // skipped.
    if (static_cast<size_t>(item.subMesh) >= gpu.subMeshes.size()) return;
    const GlMesh::Range range = gpu.subMeshes[static_cast<size_t>(item.subMesh)];
    if (range.count == 0) return;
    float normal[9];
    NormalMatrix(item.model, normal);
    glUniformMatrix4fv(at_.model, 1, GL_FALSE, item.model.m);
    glUniformMatrix3fv(at_.normalMatrix, 1, GL_FALSE, normal);
    glBindVertexArray(gpu.vertexArray);
    // The last argument is a byte offset into the index buffer held by the vertex array: first
    // index 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<size_t>(range.first) * sizeof(unsigned)));
    ++drawCalls_;
}

void GlSceneDrawer::Draw(const CameraView& view, const RenderFrame& scene) {
    SetViewport(view.pixelRect);
    // Must be on before the clear, or one camera's clear would wipe the whole target. Other clear
    // flags than those below keep both colour and depth.
    glEnable(GL_SCISSOR_TEST);
    const Color bg = view.backgroundColor;
    if (view.clearFlags == CameraClearFlags::Skybox || view.clearFlags == CameraClearFlags::SolidColor) {
        glClearColor(bg.r, bg.g, bg.b, bg.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (view.clearFlags == CameraClearFlags::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Ribbons and flipped scales can face either way, so both sides are drawn.
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    if (view.clearFlags == CameraClearFlags::Skybox) DrawSky(view, scene);

    Gather(view);
    GatherParticles(view, scene);
    // Being stable, the sort keeps equally distant parts, such as the sub-meshes of one
    // transparent renderer, in gathering order.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.transparent != b.transparent) return !a.transparent;
        if (a.transparent) {
            // The queue outranks distance: an item in queue 3000 is drawn before one in queue 3100
            // even when it is nearer.
            if (a.material->renderQueue != b.material->renderQueue) return a.material->renderQueue < b.material->renderQueue;
            return a.distance > b.distance;
        }
        // Comparing addresses gives no meaningful order; it only brings equal materials together.
        if (a.material != b.material) return a.material < b.material;
        return a.distance < b.distance;
    });

    // DrawSky may have left its own program current, and the uniforms below belong to this one.
    surface_.Use();
    glUniform1i(at_.mainTex, 0);
    const Matrix4x4 viewProjection = view.projection * view.worldToCamera;
    glUniformMatrix4fv(at_.viewProjection, 1, GL_FALSE, viewProjection.m);
    SetLights(view, scene);
    // Forces the first item to send its uniforms, as the material's values may have changed since
    // the last view.
    boundMaterial_ = nullptr;
    for (const Item& item : items_) {
        // Transparent items come last, so this state can stay on. They are still tested against
        // opaque depth but don't hide each other.
        if (item.transparent) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        }
        DrawItem(item);
    }
    // Strips and sprites: unlit, blended, over the surfaces.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Sorted only among themselves: a distant strip is still blended after a nearer transparent
    // mesh.
    std::stable_sort(strips_.begin(), strips_.end(), [](const Strip& a, const Strip& b) { return a.distance > b.distance; });
    for (const Strip& strip : strips_) DrawStrip(strip);
    // The next view clears before it sets the mask, and glClear leaves depth alone while the mask
    // is off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    // Lets go of the meshes and of raw pointers that are only good for this view.
    items_.clear();
}

void GlSceneDrawer::DrawStrip(const Strip& strip) {
    if (strip.vertices.empty()) return;
    const Material& material = strip.material ? *strip.material : DefaultMaterial();
    const Color c = BaseColor(material);
    // The uniforms and texture set below replace those DrawItem believes are current.
    boundMaterial_ = nullptr;
    glUniform4f(at_.color, c.r, c.g, c.b, c.a);
    glUniform1i(at_.lit, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, strip.sprite ? assets_.TextureOf(strip.sprite) : assets_.TextureOf(material.mainTexture()));
    glUniform4f(at_.uvTransform, 1, 1, 0, 0);
    // The vertices are already in world space, so the model matrix must change nothing.
    const Matrix4x4 identity;
    float normal[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    glUniformMatrix4fv(at_.model, 1, GL_FALSE, identity.m);
    glUniformMatrix3fv(at_.normalMatrix, 1, GL_FALSE, normal);
    glBindVertexArray(dynamicArray_);
    glBindBuffer(GL_ARRAY_BUFFER, dynamicBuffer_);
    // Replaces the buffer's contents for each strip; GL keeps the old data for draws already
    // issued.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(strip.vertices.size() * sizeof(float)), strip.vertices.data(),
                 GL_STREAM_DRAW);
    // Vertices, not floats: a sprite's 72 floats are 6 vertices.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(strip.vertices.size() / kFloatsPerVertex));
    ++drawCalls_;
}

}  // namespace engine
