#pragma once
// One control point of a `Spline`: a direct child object of the spline's object. The point's pose
// is its transform (position, and the up axis of its rotation for the path's up vector); Bézier
// handles are offsets in the spline's local space (both zero: smooth automatic handles).
//
// Its place on the path (`TF`, `Distance`, `Index`, `Next`) is filled by the spline's refresh and
// stays valid until the points change and the spline is refreshed again.
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector3.h"

namespace kits {

class Spline;

class SplineControlPoint : public engine::Script {
public:
    // Bézier handles, relative to the point, in the spline's local space. Ignored by the other
    // interpolations; when both are zero the spline makes Catmull-Rom-like handles itself.
    engine::Vector3 handleIn;
    engine::Vector3 handleOut;

    // The spline this point belongs to (null before the first refresh or once it left it).
    Spline* spline() const { return spline_.get(); }
    // The path's normalised parameter at this point: 0 for the first, 1 for the last of an open
    // spline (a closed spline's first point is 0; 1 is the first point again after the loop).
    float TF() const { return tf_; }
    // Distance along the path from the start, in the spline's local units.
    float Distance() const { return distance_; }
    // Position in the spline's ordered list, -1 when not on a spline.
    int Index() const { return index_; }
    // The following point; a closed spline's last point is followed by its first, an open one's by
    // none.
    SplineControlPoint* Next() const;
    SplineControlPoint* Previous() const;
    // The last point of its spline (closed or not); false for a point on no spline.
    bool IsLastControlPoint() const;

    static void Describe(engine::TypeBuilder<SplineControlPoint>& t);

private:
    friend class Spline;
    engine::Ref<Spline> spline_;
    float tf_ = 0.0f;
    float distance_ = 0.0f;
    int index_ = -1;
};

}  // namespace kits
