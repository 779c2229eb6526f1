/*
 * Implements the matrix operations that are too large to inline: row and column access, inversion,
 * decomposition, construction and products. Inversion and determinant share one cofactor routine,
 * while Rotate and LookAt both build their result through TRS. rotation() and lossyScale() take
 * such a matrix apart again and are meant to be used as a pair, since a mirror shows up only in
 * the scale. Bad indices or unusable projection arguments are logged and answered with a harmless
 * default instead of stopping the program.
 */
#include "engine/math/Matrix4x4.h"

#include <string>

#include "engine/log/Log.h"

namespace engine {
namespace {

// The second argument is the calling method's name, used only in the log message.
bool ValidIndex(int i, const char* what) {
    if (i >= 0 && i < 4) return true;
    LogError(std::string("Matrix4x4::") + what + ": index " + std::to_string(i) + " is out of range (0..3)");
    return false;
}

// Cofactor expansion, shared by determinant() and TryInverse().
struct Cofactors {
    // Transposed cofactors in the same column-major layout; they become the inverse only after
    // division by det.
    float inv[16];
    float det;
};

// Each entry is a signed 3x3 determinant written out in full. The result is built in a separate
// struct, so the source matrix is never overwritten while still being read.
Cofactors ComputeCofactors(const float* m) {
    Cofactors c{};
    float* inv = c.inv;
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
             m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
             m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
             m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
              m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
             m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
             m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
             m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
              m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
             m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
              m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
              m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
             m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
              m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
    // Multiplies the first column of m by the first row of inv, which sit four apart; this reuses
    // finished cofactors instead of expanding again.
    c.det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
    return c;
}

}  // namespace

Vector4 Matrix4x4::GetColumn(int col) const {
    if (!ValidIndex(col, "GetColumn")) return Vector4();
    const float* c = m + col * 4;
    return {c[0], c[1], c[2], c[3]};
}

Vector4 Matrix4x4::GetRow(int row) const {
    if (!ValidIndex(row, "GetRow")) return Vector4();
    // Elements of a row lie four floats apart, because storage runs down the columns.
    return {m[row], m[4 + row], m[8 + row], m[12 + row]};
}

void Matrix4x4::SetColumn(int col, const Vector4& v) {
    if (!ValidIndex(col, "SetColumn")) return;
    float* c = m + col * 4;
    c[0] = v.x; c[1] = v.y; c[2] = v.z; c[3] = v.w;
}

void Matrix4x4::SetRow(int row, const Vector4& v) {
    if (!ValidIndex(row, "SetRow")) return;
    m[row] = v.x; m[4 + row] = v.y; m[8 + row] = v.z; m[12 + row] = v.w;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    Vector3 affine = MultiplyPoint3x4(p);
    // The bottom row gives w, which MultiplyPoint3x4 skips. With a matrix from Perspective, w is
    // -p.z, so a point at z = -2 is divided by 2.
    float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    // A point on the camera plane has no projection; leave it undivided rather than make infinities.
    if (w == 0.0f) return affine;
    return affine / w;
}

// Computes all sixteen cofactors, so testing the determinant before inverting does the work twice;
// TryInverse does both in one pass.
float Matrix4x4::determinant() const { return ComputeCofactors(m).det; }

bool Matrix4x4::TryInverse(Matrix4x4& result) const {
    Cofactors c = ComputeCofactors(m);
    // Refuses only an exact zero, NaN or infinity. A uniform scale of 0.001 has a determinant near
    // 1e-9 and must still invert, so a tolerance here would reject small objects.
    if (c.det == 0.0f || !std::isfinite(c.det)) return false;
    float scale = 1.0f / c.det;
    // Written only after success and from the separate cofactors, so result may be this same
    // matrix and stays untouched on failure.
    for (int i = 0; i < 16; ++i) result.m[i] = c.inv[i] * scale;
    return true;
}

Matrix4x4 Matrix4x4::inverse() const {
    Matrix4x4 result;
    if (TryInverse(result)) return result;
    LogWarning("Matrix4x4::inverse: matrix is singular; using identity");
    return identity();
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 t;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) t(r, c) = (*this)(c, r);
    return t;
}

// The x column is not read: LookRotation rebuilds it from the other two, so a mirrored matrix
// still yields a proper rotation.
Quaternion Matrix4x4::rotation() const {
    // Columns 2 and 1 carry forward and up; their lengths (the scale) do not matter here.
    return Quaternion::LookRotation({m[8], m[9], m[10]}, {m[4], m[5], m[6]});
}

Vector3 Matrix4x4::lossyScale() const {
    Vector3 x(m[0], m[1], m[2]), y(m[4], m[5], m[6]), z(m[8], m[9], m[10]);
    // Lengths lose signs, so Scale(2, -3, 4) comes back as (-2, 3, 4): the flip moves to x
    // whichever axis had it. Two flipped axes cancel into a rotation and give no negative value.
    float sx = x.magnitude();
    // A mirror shows as a negative 3x3 determinant; rotation() keeps y and z, so x takes the sign.
    if (Vector3::Dot(Vector3::Cross(x, y), z) < 0.0f) sx = -sx;
    return {sx, y.magnitude(), z.magnitude()};
}

Matrix4x4 Matrix4x4::Translate(const Vector3& v) {
    Matrix4x4 t;
    t.m[12] = v.x; t.m[13] = v.y; t.m[14] = v.z;
    return t;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) { return TRS(Vector3::zero(), q, Vector3::one()); }

Matrix4x4 Matrix4x4::Scale(const Vector3& s) {
    Matrix4x4 t;
    t.m[0] = s.x; t.m[5] = s.y; t.m[10] = s.z;
    return t;
}

// Expects a unit quaternion and does not normalize it; another length would distort the rotation
// terms.
Matrix4x4 Matrix4x4::TRS(const Vector3& pos, const Quaternion& rot, const Vector3& scale) {
    const Quaternion& q = rot;
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 t;
    // Each rotation column is multiplied by one scale component, which is what makes scale act
    // first. A quarter turn about z has zz = wz = 0.5, so the first column becomes (0, 1, 0) times
    // scale.x.
    t.m[0] = (1.0f - 2.0f * (yy + zz)) * scale.x;
    t.m[1] = 2.0f * (xy + wz) * scale.x;
    t.m[2] = 2.0f * (xz - wy) * scale.x;
    t.m[3] = 0.0f;
    t.m[4] = 2.0f * (xy - wz) * scale.y;
    t.m[5] = (1.0f - 2.0f * (xx + zz)) * scale.y;
    t.m[6] = 2.0f * (yz + wx) * scale.y;
    t.m[7] = 0.0f;
    t.m[8] = 2.0f * (xz + wy) * scale.z;
    t.m[9] = 2.0f * (yz - wx) * scale.z;
    t.m[10] = (1.0f - 2.0f * (xx + yy)) * scale.z;
    t.m[11] = 0.0f;
    t.m[12] = pos.x;
    t.m[13] = pos.y;
    t.m[14] = pos.z;
    t.m[15] = 1.0f;
    return t;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    if (aspect == 0.0f || zNear == zFar || fov <= 0.0f || fov >= 180.0f) {
        LogWarning("Matrix4x4::Perspective: needs 0 < fov < 180, aspect != 0 and near != far; using identity");
        return identity();
    }
    // Scale that puts the top edge of the view at 1: a fov of 90 gives 1 / tan(45) = 1.
    float f = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
    float depth = zNear - zFar;
    // Starts from zero, not identity, because the last diagonal element must be 0 for w to depend
    // on z alone.
    Matrix4x4 p = zero();
    p(0, 0) = f / aspect;
    p(1, 1) = f;
    // With near 1 and far 3 these two terms are -2 and -3: z = -1 gives -1 / 1 = -1 and z = -3
    // gives 3 / 3 = 1.
    p(2, 2) = (zFar + zNear) / depth;
    p(2, 3) = 2.0f * zFar * zNear / depth;
    p(3, 2) = -1.0f;
    return p;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    if (left == right || bottom == top || zNear == zFar) {
        LogWarning("Matrix4x4::Ortho: the view box has zero width, height or depth; using identity");
        return identity();
    }
    // Identity keeps the bottom row at 0, 0, 0, 1, so w stays 1 and no perspective divide is
    // needed.
    Matrix4x4 o;
    // Together with the offset in column 3 this maps left to -1 and right to 1: for 0 to 800, x is
    // scaled by 0.0025 and shifted by -1.
    o(0, 0) = 2.0f / (right - left);
    o(1, 1) = 2.0f / (top - bottom);
    // Negative because the view looks down -Z: z = -zNear lands on -1 and z = -zFar on 1.
    o(2, 2) = -2.0f / (zFar - zNear);
    o(0, 3) = -(right + left) / (right - left);
    o(1, 3) = -(top + bottom) / (top - bottom);
    o(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return o;
}

// This places an object and is not a view matrix. It turns +Z towards the target, whereas
// Perspective looks down -Z.
Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    // Must start from zero, since the loops add into r and a default matrix is identity.
    Matrix4x4 r = Matrix4x4::zero();
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k < 4; ++k) {
            // Column c of the product is the sum of a's columns weighted by column c of b; the
            // inner loop therefore walks adjacent floats.
            float bkc = b.m[c * 4 + k];
            for (int row = 0; row < 4; ++row) r.m[c * 4 + row] += a.m[k * 4 + row] * bkc;
        }
    return r;
}

// No divide by w: w = 1 applies the translation, w = 0 drops it, and projected results keep their
// w for the caller.
Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
    return {a.m[0] * v.x + a.m[4] * v.y + a.m[8] * v.z + a.m[12] * v.w,
            a.m[1] * v.x + a.m[5] * v.y + a.m[9] * v.z + a.m[13] * v.w,
            a.m[2] * v.x + a.m[6] * v.y + a.m[10] * v.z + a.m[14] * v.w,
            a.m[3] * v.x + a.m[7] * v.y + a.m[11] * v.z + a.m[15] * v.w};
}

}  // namespace engine
