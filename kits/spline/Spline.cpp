/*
 * Turns the control points among the transform's children into a curve that is queried by tf, a
 * parameter from 0 to 1, or by distance along it. Refresh copies the children's data into parallel
 * arrays and builds a distance table; the queries call EnsureFresh first, so edits need only mark
 * the spline dirty. Locate splits a tf into a segment and a local t, and SegmentControls expresses
 * that segment as a cubic Bézier for every interpolation mode. Segments get equal shares of tf
 * whatever their length, so even motion has to go through TFToDistance and DistanceToTF.
 */
#include "kits/spline/Spline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/TypeBuilder.h"
#include "kits/spline/SplineControlPoint.h"

namespace kits {

using engine::Vector3;

// Rebuilds the arrays, which share one index per control point, then the distance table, and last
// writes each point's place back into it. Positions are local to the spline, so moving the spline
// itself changes none of this.
void Spline::Refresh() {
    points_.clear();
    positions_.clear();
    ups_.clear();
    handlesIn_.clear();
    handlesOut_.clear();
    for (engine::Transform* child : transform()->children()) {
        auto* point = child->gameObject()->GetComponent<SplineControlPoint>();
        // Children without a control point are passed over, so a point's index can differ from its
        // sibling index. A point awaiting destruction is still a child and must be left out.
        if (!point || point->IsPendingDestroy()) continue;
        points_.emplace_back(point);
        positions_.push_back(child->localPosition());
        ups_.push_back(child->localRotation() * Vector3::up());
        // Handles are later added to the local position as they are, so the point's own rotation
        // does not turn them.
        handlesIn_.push_back(point->handleIn);
        handlesOut_.push_back(point->handleOut);
    }
    // At least one sample per segment, since the loop below divides by this number.
    samplesPerSegment_ = std::max(1, granularity);
    // Must be cleared before SegmentCount, which calls EnsureFresh and would otherwise enter
    // Refresh again without end.
    dirty_ = false;

    const int segments = SegmentCount();
    // Entry j holds the distance at tf = j / samples, summed from straight chords, so a higher
    // granularity comes closer to the true length. Two segments of 10 samples give 21 entries;
    // without segments only the 0 remains.
    sampleDistances_.assign(1, 0.0f);
    float total = 0.0f;
    for (int s = 0; s < segments; ++s) {
        Vector3 previous = PointOnSegment(s, 0.0f);
        for (int k = 1; k <= samplesPerSegment_; ++k) {
            Vector3 here = PointOnSegment(s, static_cast<float>(k) / samplesPerSegment_);
            total += Vector3::Distance(previous, here);
            sampleDistances_.push_back(total);
            previous = here;
        }
    }
    for (int i = 0; i < static_cast<int>(points_.size()); ++i) {
        SplineControlPoint* point = points_[i].get();
        point->spline_ = this;
        point->index_ = i;
        // Four points give 0, 1/3, 2/3 and 1 on an open spline, but 0, 0.25, 0.5 and 0.75 on a
        // closed one, where tf 1 is the first point again.
        point->tf_ = segments > 0 ? std::min(1.0f, static_cast<float>(i) / segments) : 0.0f;
        // Point i begins segment i, so with 10 samples per segment point 2 reads entry 20.
        point->distance_ = segments > 0 ? sampleDistances_[std::min(i, segments) * samplesPerSegment_] : 0.0f;
    }
}

void Spline::EnsureFresh() const {
    // Lets const queries rebuild on demand; Refresh is not const because it also writes to the
    // control points.
    if (dirty_) const_cast<Spline*>(this)->Refresh();
}

bool Spline::IsInitialized() const {
    EnsureFresh();
    return positions_.size() >= 2;
}

const std::vector<engine::Ref<SplineControlPoint>>& Spline::ControlPoints() const {
    EnsureFresh();
    return points_;
}

int Spline::ControlPointCount() const {
    EnsureFresh();
    return static_cast<int>(points_.size());
}

SplineControlPoint* Spline::FirstVisibleControlPoint() const {
    EnsureFresh();
    return points_.empty() ? nullptr : points_.front().get();
}

SplineControlPoint* Spline::LastVisibleControlPoint() const {
    EnsureFresh();
    return points_.empty() ? nullptr : points_.back().get();
}

int Spline::SegmentCount() const {
    EnsureFresh();
    const int n = static_cast<int>(positions_.size());
    if (n < 2) return 0;
    // A closed spline has one more segment, from the last point back to the first.
    return closed ? n : n - 1;
}

float Spline::Length() const {
    EnsureFresh();
    return sampleDistances_.empty() ? 0.0f : sampleDistances_.back();
}

// Inverts the distance table. With entries 0, 2, 6 a distance of 3 lies a quarter of the way from
// entry 1 to entry 2, so the result is 1.25 / 2 = 0.625.
float Spline::DistanceToTF(float distance) const {
    EnsureFresh();
    const int samples = static_cast<int>(sampleDistances_.size()) - 1;
    if (samples <= 0) return 0.0f;
    const float length = sampleDistances_.back();
    // Written as a negation so that NaN also returns 0 here.
    if (!(distance > 0.0f)) return 0.0f;
    if (distance >= length) return 1.0f;
    // The distance is now above the first entry and below the last, so the search finds an entry
    // with another one before it.
    auto it = std::upper_bound(sampleDistances_.begin(), sampleDistances_.end(), distance);
    const int hi = static_cast<int>(it - sampleDistances_.begin());
    const int lo = hi - 1;
    const float span = sampleDistances_[hi] - sampleDistances_[lo];
    const float f = span > 0.0f ? (distance - sampleDistances_[lo]) / span : 0.0f;
    return (lo + f) / samples;
}

float Spline::TFToDistance(float tf) const {
    EnsureFresh();
    const int samples = static_cast<int>(sampleDistances_.size()) - 1;
    if (samples <= 0) return 0.0f;
    const float x = std::clamp(tf, 0.0f, 1.0f) * samples;
    // At tf 1 the last interval is used with f = 1, so lo + 1 stays inside the table.
    const int lo = std::min(static_cast<int>(x), samples - 1);
    const float f = x - lo;
    return sampleDistances_[lo] + (sampleDistances_[lo + 1] - sampleDistances_[lo]) * f;
}

// Needs at least one segment, which callers ensure by checking for two points. With 4 segments, tf
// 0.625 gives segment 2 and t 0.5; tf 1 gives segment 3 and t 1.
void Spline::Locate(float tf, int& segment, float& t) const {
    const int segments = SegmentCount();
    const float x = std::clamp(tf, 0.0f, 1.0f) * segments;
    segment = std::min(static_cast<int>(x), segments - 1);
    t = x - segment;
}

void Spline::SegmentControls(int segment, Vector3& p0, Vector3& c0, Vector3& c1, Vector3& p1) const {
    const int n = static_cast<int>(positions_.size());
    auto at = [&](int i) -> Vector3 {
        // The remainder of a negative number is negative in C++, so n is added: with 4 points,
        // index -1 becomes 3.
        if (closed) return positions_[((i % n) + n) % n];
        // An open end is continued by its mirror so the curve leaves it straight.
        if (i < 0) return positions_[0] * 2.0f - positions_[1];
        // The same mirror at the far end: last points at 4 and 6 continue to 8.
        if (i >= n) return positions_[n - 1] * 2.0f - positions_[n - 2];
        return positions_[i];
    };
    const int i0 = segment;
    const int i1 = closed ? (segment + 1) % n : segment + 1;
    p0 = positions_[i0];
    p1 = positions_[i1];
    switch (interpolation) {
        // Controls at the thirds make the cubic a straight line run through at constant speed in
        // t.
        case SplineInterpolation::Linear:
            c0 = Vector3::LerpUnclamped(p0, p1, 1.0f / 3.0f);
            c1 = Vector3::LerpUnclamped(p0, p1, 2.0f / 3.0f);
            return;
        case SplineInterpolation::CatmullRom:
        // The tangent at a point is half the vector between its neighbours, and a Bézier control
        // lies a third of a tangent away, hence the 6. For points at 0, 3, 6 and 9, segment 1 gets
        // controls at 4 and 5.
        case SplineInterpolation::Bezier: {
            // A uniform Catmull-Rom segment written as a cubic Bézier.
            c0 = p0 + (at(segment + 1) - at(segment - 1)) / 6.0f;
            c1 = p1 - (at(segment + 2) - at(segment)) / 6.0f;
            if (interpolation == SplineInterpolation::Bezier) {
                const Vector3& out = handlesOut_[i0];
                const Vector3& in = handlesIn_[i1];
                // A point counts as having its own handles when either is set. A zero handle
                // beside a set one is then taken literally and puts the control on the point; only
                // a point with both at zero keeps the Catmull-Rom control.
                const bool ownOut = out.sqrMagnitude() > 0.0f || handlesIn_[i0].sqrMagnitude() > 0.0f;
                const bool ownIn = in.sqrMagnitude() > 0.0f || handlesOut_[i1].sqrMagnitude() > 0.0f;
                if (ownOut) c0 = p0 + out;
                if (ownIn) c1 = p1 + in;
            }
            return;
        }
    }
}

Vector3 Spline::PointOnSegment(int segment, float t) const {
    Vector3 p0, c0, c1, p1;
    SegmentControls(segment, p0, c0, c1, p1);
    const float u = 1.0f - t;
    return p0 * (u * u * u) + c0 * (3.0f * u * u * t) + c1 * (3.0f * u * t * t) + p1 * (t * t * t);
}

// The derivative is taken by the segment's t, not by tf, so callers use its direction rather than
// its length.
Vector3 Spline::DerivativeOnSegment(int segment, float t) const {
    Vector3 p0, c0, c1, p1;
    SegmentControls(segment, p0, c0, c1, p1);
    const float u = 1.0f - t;
    return (c0 - p0) * (3.0f * u * u) + (c1 - c0) * (6.0f * u * t) + (p1 - c1) * (3.0f * t * t);
}

Vector3 Spline::InterpolateLocal(float tf) const {
    EnsureFresh();
    if (positions_.empty()) return Vector3::zero();
    if (positions_.size() < 2) return positions_[0];
    int segment;
    float t;
    Locate(tf, segment, t);
    return PointOnSegment(segment, t);
}

Vector3 Spline::GetTangentLocal(float tf) const {
    EnsureFresh();
    if (positions_.size() < 2) return Vector3::forward();
    int segment;
    float t;
    Locate(tf, segment, t);
    Vector3 d = DerivativeOnSegment(segment, t);
    // A handle of zero length stalls the curve at its end; step inside to find the direction.
    if (d.sqrMagnitude() < 1e-12f) d = DerivativeOnSegment(segment, std::clamp(t, 0.01f, 0.99f));
    // Still no direction, so take the chord between the segment's ends; if those coincide too, the
    // result below is forward.
    if (d.sqrMagnitude() < 1e-12f) {
        Vector3 p0, c0, c1, p1;
        SegmentControls(segment, p0, c0, c1, p1);
        d = p1 - p0;
    }
    const Vector3 unit = d.normalized();
    return unit.sqrMagnitude() > 0.0f ? unit : Vector3::forward();
}

// Blends the up vectors of the segment's two points and removes the part along the tangent, so the
// result stands at a right angle to the curve.
Vector3 Spline::GetUpLocal(float tf) const {
    EnsureFresh();
    if (ups_.empty()) return Vector3::up();
    if (ups_.size() < 2) return ups_[0];
    int segment;
    float t;
    Locate(tf, segment, t);
    const int next = closed ? (segment + 1) % static_cast<int>(ups_.size()) : segment + 1;
    const Vector3 tangent = GetTangentLocal(tf);
    Vector3 up = Vector3::ProjectOnPlane(Vector3::LerpUnclamped(ups_[segment], ups_[next], t), tangent);
    // The blend can vanish, as with opposite ups at t 0.5, or lie along the tangent. The up axis
    // replaces it, and forward serves where the curve itself runs along up.
    if (up.sqrMagnitude() < 1e-10f) up = Vector3::ProjectOnPlane(Vector3::up(), tangent);
    if (up.sqrMagnitude() < 1e-10f) up = Vector3::ProjectOnPlane(Vector3::forward(), tangent);
    return up.normalized();
}

Vector3 Spline::Interpolate(float tf) const { return transform()->TransformPoint(InterpolateLocal(tf)); }

Vector3 Spline::GetTangent(float tf) const {
    // Normalised again because the transform may change the vector's length.
    const Vector3 world = transform()->TransformVector(GetTangentLocal(tf)).normalized();
    return world.sqrMagnitude() > 0.0f ? world : Vector3::forward();
}

Vector3 Spline::GetUp(float tf) const {
    const Vector3 world = transform()->TransformDirection(GetUpLocal(tf)).normalized();
    return world.sqrMagnitude() > 0.0f ? world : Vector3::up();
}

// Steps by distance instead of tf, so the speed is even across long and short segments. The sign
// of direction alone decides the way; the sign of distance is ignored. Only PingPong changes
// direction.
float Spline::Move(float tf, int& direction, float distance, SplineClamping clamping) const {
    const float length = Length();
    if (length <= 0.0f) return 0.0f;
    float d = TFToDistance(tf) + (direction >= 0 ? 1.0f : -1.0f) * std::abs(distance);
    switch (clamping) {
        case SplineClamping::Clamp:
            d = std::clamp(d, 0.0f, length);
            break;
        case SplineClamping::Loop:
            // fmod keeps the sign of its first argument, so a backward step needs the correction:
            // on a length of 10, going from 2 back by 5 gives -3 and then 7.
            d = std::fmod(d, length);
            if (d < 0.0f) d += length;
            break;
        case SplineClamping::PingPong: {
            // There and back is one period of twice the length: the first half runs forwards,
            // the second backwards.
            const float period = 2.0f * length;
            const float start = TFToDistance(tf);
            // On a length of 10, going forwards from 8 by 5 gives phase 13, which is distance 7
            // running backwards. Going backwards from 7 by 10 gives phase 23, wrapped to 3, which
            // is distance 3 running forwards.
            float phase = (direction >= 0 ? start : period - start) + std::abs(distance);
            phase = std::fmod(phase, period);
            if (phase < 0.0f) phase += period;
            if (phase < length) {
                d = phase;
                direction = 1;
            } else {
                d = period - phase;
                direction = -1;
            }
            break;
        }
    }
    return DistanceToTF(d);
}

// Finds the closest table sample first, then refines around it by ternary search. The coarse pass
// matters because the distance to a curve can have several minima, and the refinement follows just
// one.
float Spline::GetNearestPointTF(const Vector3& localPosition) const {
    EnsureFresh();
    const int samples = static_cast<int>(sampleDistances_.size()) - 1;
    if (samples <= 0) return 0.0f;
    int best = 0;
    float bestDistance = Vector3::Distance(InterpolateLocal(0.0f), localPosition);
    for (int j = 1; j <= samples; ++j) {
        const float d = Vector3::Distance(InterpolateLocal(static_cast<float>(j) / samples), localPosition);
        if (d < bestDistance) {
            bestDistance = d;
            best = j;
        }
    }
    // Narrow down between the neighbouring samples.
    float lo = std::max(0, best - 1) / static_cast<float>(samples);
    // Both bounds are held to the table's range, so a best sample at an end leaves a bracket of
    // one interval.
    float hi = std::min(samples, best + 1) / static_cast<float>(samples);
    // Each step keeps two thirds of the bracket, so 24 steps shrink it to about 0.00006 of its
    // width.
    for (int step = 0; step < 24; ++step) {
        const float a = lo + (hi - lo) / 3.0f;
        const float b = hi - (hi - lo) / 3.0f;
        if (Vector3::Distance(InterpolateLocal(a), localPosition) <
            Vector3::Distance(InterpolateLocal(b), localPosition))
            hi = b;
        else
            lo = a;
    }
    return (lo + hi) * 0.5f;
}

// Translates a control point index into a sibling index, as other children may sit in between:
// with a plain child first and two points after it, inserting at index 1 means sibling 2. An index
// past the end goes right after the last point.
SplineControlPoint* Spline::InsertAt(int index, const Vector3& localPosition) {
    EnsureFresh();
    int sibling = -1;
    if (index < static_cast<int>(points_.size()) && points_[index])
        sibling = points_[index]->transform()->GetSiblingIndex();
    else if (!points_.empty() && points_.back())
        sibling = points_.back()->transform()->GetSiblingIndex() + 1;
    engine::GameObject* object = engine::GameObject::Create("ControlPoint");
    object->transform()->SetParent(transform(), false);
    object->transform()->SetLocalPosition(localPosition);
    // A sibling index counts within a parent, so this has to follow SetParent.
    if (sibling >= 0) object->transform()->SetSiblingIndex(sibling);
    auto* point = object->AddComponent<SplineControlPoint>();
    // The arrays do not hold the new point yet; its index, tf and distance are written by the next
    // Refresh.
    MarkDirty();
    return point;
}

SplineControlPoint* Spline::AddControlPoint(const Vector3& localPosition) {
    return InsertAt(ControlPointCount(), localPosition);
}

// Places the new point halfway to the next one, measured along the curve. A null point or one of
// another spline instead appends a point at the local origin.
SplineControlPoint* Spline::InsertAfter(SplineControlPoint* point) {
    EnsureFresh();
    if (!point || point->spline() != this || point->Index() < 0) return AddControlPoint(Vector3::zero());
    const int i = point->Index();
    const int n = static_cast<int>(positions_.size());
    Vector3 at;
    if (i + 1 < n || (closed && n >= 2)) {
        // After the last point of a closed spline the next one is the first, reached at tf 1; its
        // own TF of 0 would put the midpoint on the wrong stretch.
        const float nextTF = i + 1 < n ? points_[i + 1]->TF() : 1.0f;
        // The halving is done in distance: points at 4 and 10 give 7, whatever their tf values
        // are.
        at = InterpolateLocal(DistanceToTF((TFToDistance(point->TF()) + TFToDistance(nextTF)) * 0.5f));
    } else if (n >= 2) {
        // Past an open end the last step is repeated: points at 5 and 8 give 11.
        at = positions_[i] + (positions_[i] - positions_[i - 1]);
    } else {
        at = positions_[i] + Vector3::forward();
    }
    return InsertAt(i + 1, at);
}

SplineControlPoint* Spline::InsertBefore(SplineControlPoint* point) {
    EnsureFresh();
    const int n = static_cast<int>(positions_.size());
    if (!point || point->spline() != this || point->Index() < 0) {
        // Without a usable point the new one goes in front of the first, one step further out, or
        // to the local origin when the spline is empty.
        Vector3 at = n >= 2 ? positions_[0] + (positions_[0] - positions_[1])
                            : (n == 1 ? positions_[0] - Vector3::forward() : Vector3::zero());
        return InsertAt(0, at);
    }
    const int i = point->Index();
    Vector3 at;
    if (i > 0) {
        at = InterpolateLocal(DistanceToTF((TFToDistance(points_[i - 1]->TF()) + TFToDistance(point->TF())) * 0.5f));
    } else if (n >= 2) {
        at = positions_[0] + (positions_[0] - positions_[1]);
    } else {
        at = positions_[0] - Vector3::forward();
    }
    // Taking index i moves the given point, and those after it, one place on.
    return InsertAt(i, at);
}

void Spline::DeleteControlPoint(SplineControlPoint* point) {
    // Only direct children qualify, as Refresh reads no deeper.
    if (!point || point->transform()->parent() != transform()) {
        engine::LogWarning("Spline: the point to delete is not on " + gameObject()->name, this);
        return;
    }
    // Detached first, so that code running during the destruction no longer finds this spline
    // through the point.
    point->spline_.reset();
    point->index_ = -1;
    // Destroys the point's whole object at once, not just the component, so the next Refresh does
    // not meet it among the children.
    engine::DestroyImmediate(point->gameObject());
    MarkDirty();
}

// The strings are the names reflection knows these members by, independent of the C++ names.
void Spline::Describe(engine::TypeBuilder<Spline>& t) {
    t.Base<engine::Script>();
    t.Field("interpolation", &Spline::interpolation);
    t.Field("closed", &Spline::closed);
    t.Field("granularity", &Spline::granularity);
    t.Method("Refresh", &Spline::Refresh);
}

}  // namespace kits
