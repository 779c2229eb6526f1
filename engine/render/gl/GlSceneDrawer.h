#pragma once
// Draws one camera's view of the world into the bound target: clear per the camera's flags, the
// sky, opaque surfaces front to back by material, then transparent ones back to front.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/render/gl/GlProgram.h"

namespace engine {

class GlAssetCache;
class Material;
class Mesh;
class Renderer;
class Texture2D;
struct CameraView;
struct RenderFrame;

class GlSceneDrawer {
public:
    explicit GlSceneDrawer(GlAssetCache& assets);
    ~GlSceneDrawer();
    bool Build(std::string& error);

    void Draw(const CameraView& view, const RenderFrame& scene);
    int drawCalls() const { return drawCalls_; }
    void ResetCounters() { drawCalls_ = 0; }

private:
    struct Item {
        const Renderer* renderer;
        std::shared_ptr<Mesh> mesh;
        int subMesh;
        const Material* material;
        Matrix4x4 model;
        float distance;
        bool transparent;
    };
    void Gather(const CameraView& view);
    void GatherParticles(const CameraView& view, const RenderFrame& scene);
    void SetLights(const CameraView& view, const RenderFrame& scene);
    void DrawSky(const CameraView& view, const RenderFrame& scene);
    void DrawItem(const Item& item);

    GlAssetCache& assets_;
    GlProgram surface_;
    GlProgram sky_;
    unsigned skyArray_ = 0;
    unsigned dynamicArray_ = 0;
    unsigned dynamicBuffer_ = 0;
    std::vector<Item> items_;
    // Lines, trails and sprites: world-space triangles built on the CPU each view.
    struct Strip {
        std::vector<float> vertices;
        const Material* material;
        float distance;
        std::shared_ptr<Texture2D> sprite;
    };
    void DrawStrip(const Strip& strip);
    std::vector<Strip> strips_;
    std::shared_ptr<Texture2D> particleDot_;  // a soft round spot, the look of every particle
    const Material* boundMaterial_ = nullptr;
    int drawCalls_ = 0;
    struct Locations {
        int model, viewProjection, normalMatrix, uvTransform, color, mainTex, lit;
        int ambientSky, ambientEquator, ambientGround, sunDirection, sunColor;
        int pointCount, pointPositionRange, pointColor, fogMode, fogColor, fogParams, eye;
    } at_{};
};

}  // namespace engine
