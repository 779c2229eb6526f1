/*
 * Builds, converts and blends rotations held as quaternions. LookRotation makes an orthonormal
 * basis and passes it to FromBasis, falling back on FromToRotation when up gives no roll;
 * RotateTowards measures with Angle and then steps with SlerpUnclamped. Two facts shape much of
 * the code: q and -q are the same rotation, so blends flip signs to take the shorter way, and
 * inputs of near-zero length have no direction, so they end in identity or another fixed value.
 */
#include "engine/math/Quaternion.h"

#include "engine/log/Log.h"

namespace engine {
namespace {

// Wraps degrees into [0, 360); float rounding of a value just under 360 lands on 0, not 360.
float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    // std::fmod keeps the sign of its input, so -90 stays -90 and becomes 270 here.
    if (wrapped < 0.0) wrapped += 360.0;
    auto result = static_cast<float>(wrapped);
    return result >= 360.0f ? 0.0f : result;
}

// Rotation whose basis columns are right, up and forward (orthonormal).
Quaternion FromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
    float trace = r.x + u.y + f.z;
    // The trace equals 4w² - 1, so here w is well away from zero and s is 4w. The other branches
    // solve for the largest of x, y and z instead, which keeps the divisor large: a half turn
    // about x has trace -1, s = 4 and x = 1.
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        return {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    }
    if (r.x > u.y && r.x > f.z) {
        float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
        return {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    }
    if (u.y > f.z) {
        float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
        return {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    }
    float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
    return {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
}

Vector3 AnyPerpendicular(const Vector3& v) {
    Vector3 p = Vector3::Cross(v, Vector3::up());
    // The first cross product vanishes when v is parallel to up, so another axis is used. The
    // threshold assumes v has unit length.
    if (p.sqrMagnitude() < 1e-6f) p = Vector3::Cross(v, Vector3::right());
    return p.normalized();
}

}  // namespace

// Rotates about z first, then x, then y; eulerAngles() undoes this same order, so the two must
// change together.
Quaternion Quaternion::Euler(float x, float y, float z) {
    float hx = x * Mathf::Deg2Rad * 0.5f;
    float hy = y * Mathf::Deg2Rad * 0.5f;
    float hz = z * Mathf::Deg2Rad * 0.5f;
    float sx = std::sin(hx), cx = std::cos(hx);
    float sy = std::sin(hy), cy = std::cos(hy);
    float sz = std::sin(hz), cz = std::cos(hz);
    // Expanded product AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
    return {cy * sx * cz + sy * cx * sz,
            sy * cx * cz - cy * sx * sz,
            cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
}

Vector3 Quaternion::eulerAngles() const {
    // Doubles: near x = +-90 the float matrix terms lose the digits the atan2 calls need.
    double qx = x, qy = y, qz = z, qw = w;
    double norm = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    if (norm < 1e-12) return Vector3::zero();
    qx /= norm; qy /= norm; qz /= norm; qw /= norm;

    // Terms of the rotation matrix Ry * Rx * Rz: m12 = -sin(x).
    double m12 = 2.0 * (qy * qz - qw * qx);
    double sinX = -m12;
    double ex, ey, ez;
    // Beyond this x is within about 0.08 degrees of 90 and the atan2 arguments below approach zero
    // together.
    if (std::fabs(sinX) < 0.999999) {
        // asin limits x to -90..90, so other inputs return as an equal rotation: Euler(100, 0, 0)
        // reads back as about (80, 180, 180). Wrapping then turns -30 into 330.
        ex = std::asin(sinX);
        ey = std::atan2(2.0 * (qx * qz + qw * qy), 1.0 - 2.0 * (qx * qx + qy * qy));
        ez = std::atan2(2.0 * (qx * qy + qw * qz), 1.0 - 2.0 * (qx * qx + qz * qz));
    } else {
        // Gimbal lock: y and z turn about the same axis, so put it all in y.
        ex = sinX > 0.0 ? Mathf::PI * 0.5 : -Mathf::PI * 0.5;
        ey = std::atan2(-2.0 * (qx * qz - qw * qy), 1.0 - 2.0 * (qy * qy + qz * qz));
        ez = 0.0;
    }
    constexpr double kToDegrees = 180.0 / 3.14159265358979323846;
    return {WrapDegrees(ex * kToDegrees), WrapDegrees(ey * kToDegrees), WrapDegrees(ez * kToDegrees)};
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    float n = Dot(q, q);
    if (n < 1e-20f) return identity();
    // Dividing the conjugate by the squared length also inverts non-unit quaternions: w = 2 alone
    // gives 2 / 4 = 0.5.
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The absolute value treats q and -q as equal, and the cap keeps rounding from pushing acos
    // into NaN.
    float dot = Mathf::Min(Mathf::Abs(Dot(Normalize(a), Normalize(b))), 1.0f);
    // Rotations closer than about 0.16 degrees count as equal, which also lets RotateTowards
    // finish exactly on its goal.
    if (dot > 1.0f - 1e-6f) return 0.0f;
    return 2.0f * std::acos(dot) * Mathf::Rad2Deg;
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0.0f) return identity();
    float half = angle * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = normalized();
    float cw = Mathf::Clamp(q.w, -1.0f, 1.0f);
    // Ranges over 0 to 360, as the sign of w is kept: w = -0.5 gives 2 * 120 = 240.
    angle = 2.0f * std::acos(cw) * Mathf::Rad2Deg;
    float s = std::sqrt(1.0f - cw * cw);
    // Near a zero or full turn the axis is undefined and s would divide by almost nothing, so a
    // fixed axis is returned.
    axis = s < 1e-6f ? Vector3::right() : Vector3(q.x / s, q.y / s, q.z / s);
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) {
        Log("Quaternion::LookRotation: forward is zero; using identity");
        return identity();
    }
    Vector3 r = Vector3::Cross(up, f);
    // up along forward (or zero) leaves no plane to roll in: take the shortest turn instead.
    if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward(), f);
    // r has to be unit length before the next cross product, or u would not be. The given up only
    // sets the roll; u is rebuilt to be perpendicular to f.
    r.Normalize();
    Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f).normalized();
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = from.normalized();
    Vector3 b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
    float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f) return identity();
    // Must be handled before the general case, where both the cross product and 1 + d would shrink
    // to zero.
    if (d <= -1.0f + 1e-6f) {
        // Opposite directions: any perpendicular axis does a half turn.
        Vector3 axis = AnyPerpendicular(a);
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    Vector3 c = Vector3::Cross(a, b);
    // Adding 1 to the cosine yields the half-angle quaternion after normalizing, with no
    // trigonometry. Perpendicular inputs give (c, 1) / sqrt(2), a 90 degree turn.
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& bIn, float t) {
    Quaternion b = bIn;
    float dot = Dot(a, b);
    if (dot < 0.0f) {  // take the shorter arc
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    // Also avoids dividing by a vanishing sinTheta below.
    if (dot > 0.9995f) return LerpUnclamped(a, b, t);  // sin(theta) ~ 0: blend linearly
    float theta = std::acos(Mathf::Min(dot, 1.0f));
    float sinTheta = std::sin(theta);
    // The weights turn at constant speed along the arc; t outside 0..1 continues past the ends.
    float wa = std::sin((1.0f - t) * theta) / sinTheta;
    float wb = std::sin(t * theta) / sinTheta;
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& bIn, float t) {
    Quaternion b = bIn;
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    // A straight blend shortens the quaternion, so it is brought back to unit length; the turning
    // speed is not quite even.
    return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Has to precede the division by angle. With rotations 90 degrees apart and a step of 30, t
    // below is 1/3; a negative step turns away from the goal.
    if (angle == 0.0f || maxDegreesDelta >= angle) return to;
    return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    float mag = std::sqrt(Dot(q, q));
    if (mag < 1e-6f) return identity();
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

}  // namespace engine
