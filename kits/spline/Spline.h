#pragma once
// A path through control points: the `SplineControlPoint`s among the direct children of the
// spline's object, in sibling order (inactive children included, so a road switched off for
// play keeps its shape).
//
// Parameters. `tf` is the path's normalised parameter, 0 at the start and 1 at the end; every
// segment (control point to the next) spans an equal share of it, so control point i of an open
// spline with n points sits at i / (n - 1). Distances are measured along the path in the spline's
// local units (world units for a spline object that is not scaled); a table sampled at refresh
// converts between the two (`DistanceToTF`, `TFToDistance`).
//
// Geometry is cached in the spline's local space when it is refreshed. `Refresh()` rebuilds it;
// queries refresh by themselves the first time and after an edit through this class. Moving a
// control point's transform directly needs an explicit `Refresh()`. The `...Local` queries give
// values in the spline's local space; the others turn them into world space through the spline
// object's current transform, so moving the whole spline needs no refresh.
//
// Ends. `Move` walks a distance from a fraction with a `SplineClamping`: `Clamp` stops at the
// ends, `Loop` wraps around (a closed spline's natural mode), `PingPong` bounces back and turns
// the direction it was given.
//
// A spline with fewer than two points is not initialised: queries answer its single point (or
// zero), length 0, and `Move` stays at 0.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector3.h"

namespace kits {

class SplineControlPoint;

enum class SplineInterpolation {
    Linear = 0,      // straight lines between the points
    CatmullRom = 1,  // a smooth curve through every point
    Bezier = 2,      // cubic segments shaped by each point's handles
};

enum class SplineClamping { Clamp = 0, Loop = 1, PingPong = 2 };

class Spline : public engine::Script {
public:
    SplineInterpolation interpolation = SplineInterpolation::CatmullRom;
    // The last point joins back to the first.
    bool closed = false;
    // Samples per segment for the distance table: more gives exacter distances for sharper curves.
    int granularity = 20;

    // Rebuilds the control point list, their parameters and the distance table now.
    void Refresh();
    // Two or more control points after a refresh.
    bool IsInitialized() const;

    // The ordered control points (entries of destroyed points test false until the next refresh).
    const std::vector<engine::Ref<SplineControlPoint>>& ControlPoints() const;
    int ControlPointCount() const;
    // The curve passes through every point, so these are the first and last points.
    SplineControlPoint* FirstVisibleControlPoint() const;
    SplineControlPoint* LastVisibleControlPoint() const;
    int SegmentCount() const;

    // Path length in local units.
    float Length() const;
    // Distance along the path to a fraction and back; out-of-range inputs are clamped to the path.
    float DistanceToTF(float distance) const;
    float TFToDistance(float tf) const;

    // Point, unit tangent (direction of travel) and unit up vector at fraction tf (clamped to
    // 0..1). The up vector blends the up axes of the two points' rotations and is kept square to
    // the tangent.
    engine::Vector3 InterpolateLocal(float tf) const;
    engine::Vector3 GetTangentLocal(float tf) const;
    engine::Vector3 GetUpLocal(float tf) const;
    engine::Vector3 Interpolate(float tf) const;
    engine::Vector3 GetTangent(float tf) const;
    engine::Vector3 GetUp(float tf) const;

    // Walks `distance` (>= 0) from fraction tf, forwards when direction >= 0 else backwards, and
    // returns the new fraction. With `PingPong` direction is flipped at each end passed.
    float Move(float tf, int& direction, float distance, SplineClamping clamping) const;

    // The point nearest to a local-space position (by the distance table's samples, refined on
    // the segment), as a fraction.
    float GetNearestPointTF(const engine::Vector3& localPosition) const;

    // Edits. New points are child objects named "CP<index>" placed at a local position; the
    // spline refreshes itself on its next query.
    SplineControlPoint* AddControlPoint(const engine::Vector3& localPosition);
    // A point halfway (on the path) between `point` and its next one, or past the end for the last.
    SplineControlPoint* InsertAfter(SplineControlPoint* point);
    // A point halfway between `point` and its previous one, or ahead of the start; with no point,
    // a new first point ahead of the start.
    SplineControlPoint* InsertBefore(SplineControlPoint* point);
    // Removes the point's object from the spline at once.
    void DeleteControlPoint(SplineControlPoint* point);

    static void Describe(engine::TypeBuilder<Spline>& t);

private:
    void EnsureFresh() const;
    void MarkDirty() { dirty_ = true; }
    // Segment index and local parameter 0..1 within it for a fraction.
    void Locate(float tf, int& segment, float& t) const;
    // The four Bézier control values of a segment, in local space.
    void SegmentControls(int segment, engine::Vector3& p0, engine::Vector3& c0, engine::Vector3& c1,
                         engine::Vector3& p1) const;
    engine::Vector3 PointOnSegment(int segment, float t) const;
    engine::Vector3 DerivativeOnSegment(int segment, float t) const;
    SplineControlPoint* InsertAt(int index, const engine::Vector3& localPosition);

    mutable bool dirty_ = true;
    mutable std::vector<engine::Ref<SplineControlPoint>> points_;
    mutable std::vector<engine::Vector3> positions_;  // local positions of the points
    mutable std::vector<engine::Vector3> ups_;        // local up axes of the points
    mutable std::vector<engine::Vector3> handlesIn_, handlesOut_;
    mutable std::vector<float> sampleDistances_;  // cumulative distance at each sample
    mutable int samplesPerSegment_ = 20;

    friend class SplineControlPoint;
};

}  // namespace kits
