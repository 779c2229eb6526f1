/*
 * Carries out the longer Vector3 operations: moving, turning and easing towards a target,
 * measuring angles, projecting, and building perpendicular axes. Projection is the base for
 * ProjectOnPlane, which OrthoNormalize uses to strip unwanted components. AnyPerpendicular
 * supplies a direction wherever the input leaves none, both there and in RotateTowards.
 */
#include "engine/math/Vector3.h"

namespace engine {
namespace {

// Some unit vector perpendicular to v (v assumed unit length).
Vector3 AnyPerpendicular(const Vector3& v) {
    // The cross product with up vanishes when v is nearly vertical, so right takes over: for v =
    // up the result is (0, 0, -1).
    Vector3 p = Vector3::Cross(v, Vector3::up());
    if (p.sqrMagnitude() < 1e-6f) p = Vector3::Cross(v, Vector3::right());
    return p.normalized();
}

}  // namespace

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    Vector3 toTarget = target - current;
    float distance = toTarget.magnitude();
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + toTarget / distance * maxDistanceDelta;
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    float fromLength = current.magnitude();
    float toLength = target.magnitude();
    // No direction to turn from or to: just move the length.
    if (fromLength < 1e-5f || toLength < 1e-5f) return MoveTowards(current, target, maxMagnitudeDelta);

    Vector3 from = current / fromLength;
    Vector3 to = target / toLength;
    float cosine = Mathf::Clamp(Dot(from, to), -1.0f, 1.0f);
    float angle = std::acos(cosine);
    // A negative delta turns away, but never past the opposite direction.
    float turn = Mathf::Clamp(maxRadiansDelta, angle - Mathf::PI, angle);
    Vector3 direction;
    // Reaching the target takes its direction as is, without rounding from the trigonometry below.
    if (turn == angle) {
        direction = to;
    } else {
        // Removing the part of to that lies along from leaves the in-plane direction to turn into.
        // Parallel or opposite vectors leave nothing, so a perpendicular is picked: turning from
        // right towards left by PI/2 passes through forward.
        Vector3 ortho = to - from * cosine;
        ortho = ortho.sqrMagnitude() > 1e-12f ? ortho.normalized() : AnyPerpendicular(from);
        direction = (from * std::cos(turn) + ortho * std::sin(turn)).normalized();
    }
    return direction * Mathf::MoveTowards(fromLength, toLength, maxMagnitudeDelta);
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // Only the sign of the dot product counts, so axis need not be unit length. From forward to
    // right about up, the cross product is up and the angle is +90.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    float sqr = v.sqrMagnitude();
    if (sqr <= maxLength * maxLength) return v;
    return v * (maxLength / std::sqrt(sqr));
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    float sqr = Dot(onNormal, onNormal);
    if (sqr < 1e-30f) return zero();
    // Dividing by the squared length lets onNormal have any length: (3, 4, 0) on (2, 0, 0) gives 6
    // / 4 = 1.5, hence (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    // With a zero planeNormal the projection is zero and v comes back unchanged.
    return v - Project(v, planeNormal);
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
    // normal must be settled first because tangent is projected against it. The exact zero tests
    // work because normalizing a too-short vector returns exactly zero.
    normal.Normalize();
    if (normal.sqrMagnitude() == 0.0f) normal = forward();
    tangent = ProjectOnPlane(tangent, normal).normalized();
    if (tangent.sqrMagnitude() == 0.0f) tangent = AnyPerpendicular(normal);
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal) {
    OrthoNormalize(normal, tangent);
    // Taking out both axes keeps binormal on the side the caller gave, so the basis may have
    // either handedness.
    binormal = ProjectOnPlane(ProjectOnPlane(binormal, normal), tangent).normalized();
    // Degenerate input: pick the side that completes the basis Cross(normal, tangent).
    if (binormal.sqrMagnitude() == 0.0f) binormal = Cross(normal, tangent);
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& targetIn, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;  // a paused frame must not divide by zero
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // Capping the gap caps the speed: maxSpeed 10 with smoothTime 0.5 treats the target as at most
    // 5 away.
    Vector3 change = ClampMagnitude(current - targetIn, maxSpeed * smoothTime);
    Vector3 target = current - change;
    Vector3 temp = (velocity + omega * change) * deltaTime;
    // temp must be computed from the old velocity before this overwrites it.
    velocity = (velocity - omega * temp) * decay;
    Vector3 output = target + (change + temp) * decay;
    // Never overshoot: once past the target, sit on it and stop.
    if (Dot(targetIn - current, output - targetIn) > 0.0f) {
        output = targetIn;
        velocity = zero();
    }
    return output;
}

}  // namespace engine
