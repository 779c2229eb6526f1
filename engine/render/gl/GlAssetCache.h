#pragma once
// GPU copies of meshes, textures and render-texture targets, made on first use and made again
// when the asset's revision moves on. Entries hold the asset weakly; Purge() drops the copies of
// assets that are gone.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/GlTarget.h"

namespace engine {

class Asset;
class Mesh;
class RenderTexture;
class Texture2D;

struct GlMesh {
    struct Range {
        int first = 0;  // index into the element buffer
        int count = 0;
    };
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    std::vector<Range> subMeshes;
    unsigned revision = 0;
};

class GlAssetCache {
public:
    GlAssetCache();
    ~GlAssetCache();
    GlAssetCache(const GlAssetCache&) = delete;
    GlAssetCache& operator=(const GlAssetCache&) = delete;

    const GlMesh& MeshOf(const std::shared_ptr<Mesh>& mesh);
    // The texture to sample for a material slot or a UI graphic: a Texture2D, a RenderTexture a
    // camera drew into, else plain white.
    unsigned TextureOf(const std::shared_ptr<Asset>& asset);
    unsigned TextureOf(const std::shared_ptr<Texture2D>& texture);
    unsigned white() const { return white_; }
    // The framebuffer a camera with this target texture draws into, at the texture's size.
    GlTarget* TargetOf(RenderTexture& texture);
    GlTarget* FindTarget(const RenderTexture& texture);

    void Purge();

private:
    struct MeshEntry {
        std::weak_ptr<Mesh> owner;
        GlMesh gpu;
    };
    struct TextureEntry {
        std::weak_ptr<Texture2D> owner;
        unsigned id = 0;
        unsigned revision = 0;
        int filter = -1;
        int wrap = -1;
    };
    void Upload(const Mesh& mesh, GlMesh& gpu);
    void Upload(const Texture2D& texture, TextureEntry& entry);

    std::unordered_map<const Mesh*, MeshEntry> meshes_;
    std::unordered_map<const Texture2D*, TextureEntry> textures_;
    std::unordered_map<const RenderTexture*, std::unique_ptr<GlTarget>> targets_;
    unsigned white_ = 0;
};

}  // namespace engine
