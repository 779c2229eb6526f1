#pragma once
// Builds a mesh along a spline into the object's mesh filter (and its mesh collider): once on the
// first frame by default, every frame while autoRefresh is set, and when asked. The base builds
// nothing; the fence and plane builders make their meshes, the rectangle and road builders only
// carry their settings so far.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "tools/splines/SplineBuilderEnums.h"
#include "tools/splines/SplineMeshes.h"

namespace engine {
class Mesh;
class MeshFilter;
}  // namespace engine
namespace kits {
class Spline;
}

class SplineMeshMaker : public engine::Script {
public:
    engine::Ref<engine::MeshFilter> targetMeshFilter;
    engine::Ref<kits::Spline> targetSpline;
    NormalDirection normalDirection = NormalDirection::Front;
    PointDirectionType pointDirectionType = PointDirectionType::PointDirection;
    engine::Vector2 textureUnitSize = engine::Vector2(1, 1);
    engine::Vector2 textureUVOffset;
    bool refresh = true;  // rebuild on the next frame
    bool autoRefresh = false;
    bool meshColliderFlag = true;

    // A builder draws through the object's own filter and renderer; unset targets become its own.
    void Awake() override;
    // The filter and spline on this object become the targets.
    virtual void Reset();
    void Start() override;
    void Update() override;
    // To the filter and, with meshColliderFlag, to the object's mesh collider (added when missing).
    virtual void SetMesh(std::shared_ptr<engine::Mesh> targetMesh);
    // The base only marks the build done.
    virtual void UpdateMesh();
    // A builder on another object than its spline moves onto it: the spline's x and z at its own
    // height, its rotation, parent and local scale.
    void SplineCheck();
    engine::Vector3 worldUpDirection() const;

    static void Describe(engine::TypeBuilder<SplineMeshMaker>& t);

protected:
    SplineMeshLook Look() const { return {normalDirection, textureUnitSize, textureUVOffset}; }
    // Checks, builds with make, and hands the mesh over; a failed build keeps the old mesh.
    template <class Make>
    void Rebuild(Make make);
};

class SplineFenceMaker : public SplineMeshMaker {
public:
    float fenceHeight = 1.0f;
    void UpdateMesh() override;
    static void Describe(engine::TypeBuilder<SplineFenceMaker>& t);
};

class SplinePlaneMaker : public SplineMeshMaker {
public:
    void UpdateMesh() override;
    static void Describe(engine::TypeBuilder<SplinePlaneMaker>& t);
};

class SplineRectangleMaker : public SplineMeshMaker {
public:
    enum class MirrorDirection { Horizontal = 0, Vertical = 1 };
    engine::Vector2 rectangeSize = engine::Vector2(1, 1);
    engine::Vector2 hollowShapePercent;
    bool capFlag = false;
    MirrorDirection mirrorDirection = MirrorDirection::Horizontal;
    SectionVerticeUvMode uvMode = SectionVerticeUvMode::ControlPointPosition;
    static void Describe(engine::TypeBuilder<SplineRectangleMaker>& t);
};

class SplineRoadMaker : public SplineMeshMaker {
public:
    float roadWidth = 12.0f;
    SectionVerticeUvMode uvMode = SectionVerticeUvMode::ControlPointPosition;
    static void Describe(engine::TypeBuilder<SplineRoadMaker>& t);
};
