/*
 * Maps asset addresses to GL objects and uploads on lookup when the stored copy no longer matches
 * the asset. An address alone does not identify an asset, as a new one may be allocated where an
 * old one died, so mesh and texture entries also hold a weak owner that is compared on each
 * lookup. Render textures work the other way round: TargetOf makes the framebuffer to draw into,
 * and TextureOf later samples its colour texture. All of this, construction and destruction
 * included, needs the GL context to be current.
 */
#include "engine/render/gl/GlAssetCache.h"

#include <epoxy/gl.h>

#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/resources/Texture2D.h"

namespace engine {
namespace {

// Position, normal, uv, colour: 12 floats a vertex.
constexpr int kFloatsPerVertex = 12;

}  // namespace

GlAssetCache::GlAssetCache() {
    // Stands in wherever there is no texture to sample; multiplying by white leaves a colour as it
    // was.
    const unsigned char pixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // The default minifying filter expects mipmaps, and a texture without them would be incomplete
    // and not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlAssetCache::~GlAssetCache() {
    for (auto& [key, entry] : meshes_) {
        glDeleteVertexArrays(1, &entry.gpu.vertexArray);
        glDeleteBuffers(1, &entry.gpu.vertexBuffer);
        glDeleteBuffers(1, &entry.gpu.indexBuffer);
    }
    for (auto& [key, entry] : textures_) glDeleteTextures(1, &entry.id);
    glDeleteTextures(1, &white_);
}

// Interleaves the mesh into one vertex buffer and joins its submeshes into one index buffer. It
// serves first uploads and refreshes alike: existing GL names are kept and their contents
// replaced.
void GlAssetCache::Upload(const Mesh& mesh, GlMesh& gpu) {
    const auto& positions = mesh.vertices();
    const auto& normals = mesh.normals();
    const auto& uvs = mesh.uv();
    const auto& colors = mesh.colors();
    std::vector<float> vertices(positions.size() * kFloatsPerVertex);
    for (size_t i = 0; i < positions.size(); ++i) {
        float* v = &vertices[i * kFloatsPerVertex];
        v[0] = positions[i].x, v[1] = positions[i].y, v[2] = positions[i].z;
        // Normals, uvs and colours may be shorter than the positions; the missing ones become up,
        // (0, 0) and white.
        const Vector3 n = i < normals.size() ? normals[i] : Vector3(0, 1, 0);
        v[3] = n.x, v[4] = n.y, v[5] = n.z;
        const Vector2 uv = i < uvs.size() ? uvs[i] : Vector2(0, 0);
        v[6] = uv.x, v[7] = uv.y;
        const Color c = i < colors.size() ? colors[i] : Color::white();
        v[8] = c.r, v[9] = c.g, v[10] = c.b, v[11] = c.a;
    }
    std::vector<unsigned> indices;
    gpu.subMeshes.clear();
    for (const std::vector<int>& sub : mesh.subMeshes()) {
        // The range is noted before the indices are appended, so `first` is where this submesh
        // starts. Submeshes of 6 and 3 indices give {0, 6} and {6, 3}.
        gpu.subMeshes.push_back({static_cast<int>(indices.size()), static_cast<int>(sub.size())});
        indices.insert(indices.end(), sub.begin(), sub.end());
    }
    if (!gpu.vertexArray) {
        glGenVertexArrays(1, &gpu.vertexArray);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
    }
    // The vertex array records the element buffer and the attribute pointers, so it must be bound
    // before them. It is unbound at the end so that later buffer bindings don't change it.
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(unsigned)),
                 indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    // Must add up to kFloatsPerVertex. The byte offsets come out as 0, 12, 24 and 32 in a stride
    // of 48, for attributes 0 to 3.
    const int sizes[4] = {3, 3, 2, 4};
    size_t offset = 0;
    for (GLuint a = 0; a < 4; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
        offset += sizes[a] * sizeof(float);
    }
    glBindVertexArray(0);
    gpu.revision = mesh.revision();
}

// The mesh must not be null. The reference stays valid while other meshes are added, but not after
// Purge drops this entry.
const GlMesh& GlAssetCache::MeshOf(const std::shared_ptr<Mesh>& mesh) {
    MeshEntry& entry = meshes_[mesh.get()];
    // Also true for a new entry and for one whose mesh has died, since lock() then gives null.
    if (entry.owner.lock() != mesh) {
        entry.owner = mesh;
        Upload(*mesh, entry.gpu);
    } else if (entry.gpu.revision != mesh->revision()) {
        Upload(*mesh, entry.gpu);
    }
    return entry.gpu;
}

void GlAssetCache::Upload(const Texture2D& texture, TextureEntry& entry) {
    if (!entry.id) glGenTextures(1, &entry.id);
    glBindTexture(GL_TEXTURE_2D, entry.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (texture.width > 0 && texture.height > 0 &&
        texture.pixels.size() == static_cast<size_t>(texture.width) * texture.height)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture.pixels.data());
    else {
        // A texture with no size, or whose pixel count differs from width x height, becomes one
        // transparent pixel instead of reading past its data.
        const unsigned char clear[4] = {0, 0, 0, 0};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear);
    }
    const GLint filter = texture.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = texture.wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Remembered so that TextureOf can spot a change; filter and wrap are compared on their own,
    // besides the revision.
    entry.revision = texture.revision();
    entry.filter = static_cast<int>(texture.filterMode);
    entry.wrap = static_cast<int>(texture.wrapMode);
}

unsigned GlAssetCache::TextureOf(const std::shared_ptr<Texture2D>& texture) {
    if (!texture) return white_;
    TextureEntry& entry = textures_[texture.get()];
    if (entry.owner.lock() != texture || entry.revision != texture->revision() ||
        entry.filter != static_cast<int>(texture->filterMode) || entry.wrap != static_cast<int>(texture->wrapMode)) {
        entry.owner = texture;
        Upload(*texture, entry);
    }
    return entry.id;
}

unsigned GlAssetCache::TextureOf(const std::shared_ptr<Asset>& asset) {
    if (!asset) return white_;
    if (auto texture = std::dynamic_pointer_cast<Texture2D>(asset)) return TextureOf(texture);
    if (auto* target = dynamic_cast<RenderTexture*>(asset.get())) {
        // Looks up without creating, so a render texture that has not been drawn into samples as
        // white.
        GlTarget* drawn = FindTarget(*target);
        return drawn ? drawn->colorTexture() : white_;
    }
    return white_;
}

// Null when the texture cannot be created or its framebuffer cannot be set up. Ensure gets the
// current size on each call, so a resized texture is followed here.
GlTarget* GlAssetCache::TargetOf(RenderTexture& texture) {
    if (!texture.IsCreated() && !texture.Create()) return nullptr;
    std::unique_ptr<GlTarget>& target = targets_[&texture];
    if (!target) target = std::make_unique<GlTarget>();
    if (!target->Ensure(texture.width, texture.height)) return nullptr;
    return target.get();
}

GlTarget* GlAssetCache::FindTarget(const RenderTexture& texture) {
    auto it = targets_.find(&texture);
    return it == targets_.end() ? nullptr : it->second.get();
}

// erase returns the next iterator, so the loops step forward by hand only when they keep an entry.
void GlAssetCache::Purge() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (!it->second.owner.expired()) {
            ++it;
            continue;
        }
        glDeleteVertexArrays(1, &it->second.gpu.vertexArray);
        glDeleteBuffers(1, &it->second.gpu.vertexBuffer);
        glDeleteBuffers(1, &it->second.gpu.indexBuffer);
        it = meshes_.erase(it);
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (!it->second.owner.expired()) {
            ++it;
            continue;
        }
        glDeleteTextures(1, &it->second.id);
        it = textures_.erase(it);
    }
}

}  // namespace engine
