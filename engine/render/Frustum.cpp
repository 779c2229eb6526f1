#include "engine/render/Frustum.h"

#include <cmath>

namespace engine {

Frustum Frustum::FromWorldToClip(const Matrix4x4& m) {
    // Each clip-space bound -w <= x <= w (and y, z) is a plane built from the matrix's rows.
    const Vector4 rx = m.GetRow(0), ry = m.GetRow(1), rz = m.GetRow(2), rw = m.GetRow(3);
    const Vector4 rows[6] = {rw + rx, rw - rx, rw + ry, rw - ry, rw + rz, rw - rz};
    Frustum f;
    for (int i = 0; i < 6; ++i) {
        Vector3 n(rows[i].x, rows[i].y, rows[i].z);
        float length = n.magnitude();
        if (length < 1e-12f) length = 1.0f;  // a degenerate matrix; keep the plane rather than divide by zero
        f.planes[i] = {n / length, rows[i].w / length};
    }
    return f;
}

bool Frustum::Intersects(const Bounds& box) const {
    for (const Plane& p : planes) {
        const float reach = box.extents.x * std::fabs(p.normal.x) + box.extents.y * std::fabs(p.normal.y) +
                            box.extents.z * std::fabs(p.normal.z);
        if (p.GetDistanceToPoint(box.center) + reach < 0.0f) return false;
    }
    return true;
}

}  // namespace engine
