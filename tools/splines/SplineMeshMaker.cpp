/*
 * Keeps a mesh filter supplied with a mesh that follows a spline. Awake settles the targets, Start
 * builds if the filter is still empty, and Update builds when refresh or autoRefresh is set; both
 * go through the virtual UpdateMesh. The fence and plane makers hand a build function to Rebuild,
 * which lines the object up with the spline, runs the function and passes the result to SetMesh.
 * The refresh flag links these steps: it asks for a build, and a finished attempt clears it.
 */
#include "tools/splines/SplineMeshMaker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "kits/spline/Spline.h"

void SplineMeshMaker::Awake() {
    // The filter has to exist before the target is looked up below, or an object that came without
    // one would still have no target.
    if (!gameObject()->GetComponent<engine::MeshFilter>()) gameObject()->AddComponent<engine::MeshFilter>();
    if (!gameObject()->GetComponent<engine::MeshRenderer>()) gameObject()->AddComponent<engine::MeshRenderer>();
    // Without an editor nobody resets a builder placed by a template: unset targets are its own.
    if (!targetMeshFilter) targetMeshFilter = gameObject()->GetComponent<engine::MeshFilter>();
    // May stay null when the object has no spline; Rebuild then waits for one.
    if (!targetSpline) targetSpline = gameObject()->GetComponent<kits::Spline>();
}

// Unlike Awake, this overwrites targets that are already set, and it adds no missing components.
void SplineMeshMaker::Reset() {
    targetMeshFilter = gameObject()->GetComponent<engine::MeshFilter>();
    targetSpline = gameObject()->GetComponent<kits::Spline>();
}

void SplineMeshMaker::Start() {
    // Building here clears refresh, so the first Update does not build a second time. A filter
    // that already has a mesh is passed over, but refresh starts out true and Update then rebuilds
    // it.
    if (targetMeshFilter && !targetMeshFilter->sharedMesh) UpdateMesh();
}

void SplineMeshMaker::Update() {
    if (autoRefresh || refresh) UpdateMesh();
}

void SplineMeshMaker::SetMesh(std::shared_ptr<engine::Mesh> targetMesh) {
    if (targetMeshFilter) targetMeshFilter->sharedMesh = targetMesh;
    // A null mesh empties the filter but leaves the collider as it was.
    if (!meshColliderFlag || !targetMesh) return;
    // The collider belongs to this object even when targetMeshFilter sits on another one. It
    // receives only the vertices, not the triangles.
    auto* collider = gameObject()->GetComponent<engine::MeshCollider>();
    if (!collider) collider = gameObject()->AddComponent<engine::MeshCollider>();
    collider->SetPoints(targetMesh->vertices());
}

void SplineMeshMaker::UpdateMesh() { refresh = false; }

// The meshes are made in the spline's local space, so this object needs the spline's rotation and
// scale for them to lie along it.
void SplineMeshMaker::SplineCheck() {
    if (!targetSpline || targetSpline->gameObject() == gameObject()) return;
    engine::Transform* self = transform();
    const engine::Transform* spline = targetSpline->transform();
    // The parent comes first because the local scale copied below means the same size only under
    // the same parent.
    self->SetParent(spline->parent(), true);
    const engine::Vector3 at = spline->position();
    // A spline at (4, 2, 7) and a builder at height 0.1 put the builder at (4, 0.1, 7).
    self->SetPositionAndRotation(engine::Vector3(at.x, self->position().y, at.z), spline->rotation());
    self->SetLocalScale(spline->localScale());
}

engine::Vector3 SplineMeshMaker::worldUpDirection() const {
    return targetSpline ? targetSpline->transform()->up() : transform()->up();
}

// Defined in this source file, so only makers implemented here can use it. The function passed in
// takes the spline and returns a mesh, or null for failure.
template <class Make>
void SplineMeshMaker::Rebuild(Make make) {
    SplineCheck();
    // Leaves refresh set, so the build is tried again each frame until both targets are there.
    if (!targetMeshFilter || !targetSpline) return;
    // A failed build has logged why and keeps the old mesh; it is not retried every frame.
    if (std::shared_ptr<engine::Mesh> mesh = make(*targetSpline)) SetMesh(std::move(mesh));
    refresh = false;
}

// The height and look are read at build time. Changing them does not rebuild by itself; refresh or
// autoRefresh has to be set.
void SplineFenceMaker::UpdateMesh() {
    Rebuild([this](kits::Spline& spline) { return MakeFenceMesh(spline, fenceHeight, Look()); });
}

void SplinePlaneMaker::UpdateMesh() {
    Rebuild([this](kits::Spline& spline) { return MakePlaneMesh(spline, Look()); });
}

// Derived makers name this class as their base and list only what they add.
void SplineMeshMaker::Describe(engine::TypeBuilder<SplineMeshMaker>& t) {
    t.Base<engine::Script>();
    t.Field("targetMeshFilter", &SplineMeshMaker::targetMeshFilter);
    t.Field("targetSpline", &SplineMeshMaker::targetSpline);
    t.Field("normalDirection", &SplineMeshMaker::normalDirection);
    t.Field("pointDirectionType", &SplineMeshMaker::pointDirectionType);
    t.Field("textureUnitSize", &SplineMeshMaker::textureUnitSize);
    t.Field("textureUVOffset", &SplineMeshMaker::textureUVOffset);
    t.Field("refresh", &SplineMeshMaker::refresh);
    t.Field("autoRefresh", &SplineMeshMaker::autoRefresh);
    t.Field("meshColliderFlag", &SplineMeshMaker::meshColliderFlag);
    t.Method("Reset", &SplineMeshMaker::Reset);
    t.Method("SplineCheck", &SplineMeshMaker::SplineCheck);
}

void SplineFenceMaker::Describe(engine::TypeBuilder<SplineFenceMaker>& t) {
    t.Base<SplineMeshMaker>();
    t.Field("fenceHeight", &SplineFenceMaker::fenceHeight);
    t.Method("UpdateMesh", &SplineFenceMaker::UpdateMesh);
}

void SplinePlaneMaker::Describe(engine::TypeBuilder<SplinePlaneMaker>& t) {
    t.Base<SplineMeshMaker>();
    t.Method("UpdateMesh", &SplinePlaneMaker::UpdateMesh);
}

void SplineRectangleMaker::Describe(engine::TypeBuilder<SplineRectangleMaker>& t) {
    t.Base<SplineMeshMaker>();
    t.Field("rectangeSize", &SplineRectangleMaker::rectangeSize);
    t.Field("hollowShapePercent", &SplineRectangleMaker::hollowShapePercent);
    t.Field("capFlag", &SplineRectangleMaker::capFlag);
    t.Field("mirrorDirection", &SplineRectangleMaker::mirrorDirection);
    t.Field("uvMode", &SplineRectangleMaker::uvMode);
}

void SplineRoadMaker::Describe(engine::TypeBuilder<SplineRoadMaker>& t) {
    t.Base<SplineMeshMaker>();
    t.Field("roadWidth", &SplineRoadMaker::roadWidth);
    t.Field("uvMode", &SplineRoadMaker::uvMode);
}
