/*
 * Turns a spline's control points into vertices, texture coordinates and triangles. Both makers
 * take the points from LocalPoints, refuse a spline that is too short, gather front and back
 * triangles separately as look.faces asks, and let Assemble put the mesh together. Back faces
 * reuse the front faces' vertices with the winding reversed.
 */
#include "tools/splines/SplineMeshes.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Mesh.h"
#include "kits/spline/Spline.h"
#include "kits/spline/SplineControlPoint.h"

namespace {

// Going through world positions gives spline-local coordinates however the points are parented.
std::vector<engine::Vector3> LocalPoints(kits::Spline& spline) {
    spline.Refresh();
    std::vector<engine::Vector3> points;
    for (const auto& point : spline.ControlPoints())
        if (point) points.push_back(spline.transform()->InverseTransformPoint(point->transform()->position()));
    return points;
}

std::shared_ptr<engine::Mesh> Assemble(std::vector<engine::Vector3> vertices, std::vector<engine::Vector2> uv,
                                       std::vector<int> front, const std::vector<int>& back) {
    auto mesh = std::make_shared<engine::Mesh>();
    // Taken before the move below, which leaves vertices without its contents.
    const size_t count = vertices.size();
    mesh->SetVertices(std::move(vertices));
    mesh->SetUVs(std::move(uv));
    // Every vertex gets the up normal, on the upright strip as well as the flat fan, and both
    // sides share it.
    mesh->SetNormals(std::vector<engine::Vector3>(count, engine::Vector3::up()));
    front.insert(front.end(), back.begin(), back.end());  // all front faces first
    mesh->SetTriangles(std::move(front));
    return mesh;
}

}  // namespace

std::shared_ptr<engine::Mesh> MakeFenceMesh(kits::Spline& spline, float height, const SplineMeshLook& look) {
    const std::vector<engine::Vector3> points = LocalPoints(spline);
    const int n = static_cast<int>(points.size());
    if (n < 2) {
        engine::LogError("Point Count Limit Large Than 1", &spline);
        return nullptr;
    }
    // A closed spline of 4 points gets 2 * (4 + 1) = 10 vertices. The last pair stands where the
    // first does but has its own u, so the texture runs on through the closing piece instead of
    // back to the start.
    const int c = spline.closed ? 1 : 0;
    const int count = 2 * (n + c);
    // The strip stands along the spline's own up axis, which is up in its local space.
    const engine::Vector3 rise = engine::Vector3::up() * height;
    std::vector<engine::Vector3> vertices(static_cast<size_t>(count));
    std::vector<engine::Vector2> uv(static_cast<size_t>(count));
    float along = 0.0f;
    for (int i = 0; i < count; ++i) {
        // Even indices are bottom vertices, odd ones the tops above them; the modulo brings the
        // extra pair back to point 0.
        vertices[i] = points[static_cast<size_t>((i / 2) % n)] + (i % 2 ? rise : engine::Vector3::zero());
        if (i > 0) {
            engine::Vector3 step = vertices[i] - vertices[i - 1];
            // Without height, the step from a bottom to its top adds nothing, so both share one u.
            // Points (0, 0, 0) and (3, 0, 4) give along values 0, 0, 5, 5.
            step.y = 0;
            along += step.magnitude();
        }
        // For a top vertex, i - 1 is its own bottom. Height 3 with a unit size of 2 gives v = 1.5;
        // both unit sizes are divisors and must not be 0.
        const float v = i % 2 ? (vertices[i].y - vertices[i - 1].y) / look.textureUnitSize.y : 0.0f;
        uv[i] = engine::Vector2(look.textureUVOffset.x + along / look.textureUnitSize.x, look.textureUVOffset.y + v);
    }
    std::vector<int> front, back;
    // One quad per gap: 4 points make 3 quads when open and 4 when closed. Quad 1 has b = 2 and
    // the front triangles 2 3 5 and 2 5 4.
    for (int q = 0; q <= n - 2 + c; ++q) {
        const int b = 2 * q;
        if (HasFrontFaces(look.faces)) front.insert(front.end(), {b, b + 1, b + 3, b, b + 3, b + 2});
        if (HasBackFaces(look.faces)) back.insert(back.end(), {b, b + 3, b + 1, b, b + 2, b + 3});
    }
    return Assemble(std::move(vertices), std::move(uv), std::move(front), back);
}

std::shared_ptr<engine::Mesh> MakePlaneMesh(kits::Spline& spline, const SplineMeshLook& look) {
    std::vector<engine::Vector3> vertices = LocalPoints(spline);
    const int count = static_cast<int>(vertices.size());
    if (count < 3) {
        engine::LogError("Point Count Limit Large Than 2", &spline);
        return nullptr;
    }
    std::vector<engine::Vector2> uv;
    // The texture is laid flat over local x and z, so height differences between points do not
    // shift it.
    for (const engine::Vector3& p : vertices)
        uv.emplace_back(p.x / look.textureUnitSize.x + look.textureUVOffset.x,
                        p.z / look.textureUnitSize.y + look.textureUVOffset.y);
    std::vector<int> front, back;
    // Every triangle starts at vertex 0: 5 points give 0 1 2, 0 2 3 and 0 3 4. The outline closes
    // by itself, so spline.closed plays no part.
    if (HasFrontFaces(look.faces))
        for (int k = 0; k <= count - 3; ++k) front.insert(front.end(), {0, k + 1, k + 2});
    if (HasBackFaces(look.faces))
        for (int j = 2; j <= count - 1; ++j) back.insert(back.end(), {j, j - 1, 0});
    return Assemble(std::move(vertices), std::move(uv), std::move(front), back);
}
