/*
 * Holds vertices, optional per-vertex channels and triangle lists split into sub-meshes, and
 * builds simple shapes. Two rules tie these together: a channel is empty or has one entry per
 * vertex, and each triangle index names an existing vertex. The setters check their input against
 * the current vertices, so vertices go in first and channels and triangles after, as the Create
 * functions do. A setter raises revision_ even when it rejects its input.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// GetTriangles returns a reference, so its failure case needs a list that outlives the call.
const std::vector<int> kNoTriangles;

int HighestIndex(const std::vector<std::vector<int>>& subMeshes) {
    // Stays -1 when there are no triangles, which lets SetVertices accept even an empty list.
    int highest = -1;
    for (const auto& tris : subMeshes)
        for (int i : tris) highest = std::max(highest, i);
    return highest;
}

// Adds one quad seen from outside along `normal`: corners clockwise from the lower left.
void AddFace(std::vector<Vector3>& v, std::vector<Vector3>& n, std::vector<Vector2>& uv,
             std::vector<int>& tris, const Vector3& normal, const Vector3& up, const Vector3& half) {
    const Vector3 right = Vector3::Cross(up, -normal);  // the viewer's right, looking at the face
    const Vector3 centre = Vector3::Scale(normal, half);
    const Vector3 r = Vector3::Scale(right, half);
    const Vector3 u = Vector3::Scale(up, half);
    // Taken before the insert, so the indices below point at this face's own four corners. Faces
    // share no corners, which lets each keep a flat normal and a full 0..1 uv square.
    const int first = static_cast<int>(v.size());
    v.insert(v.end(), {centre - r - u, centre - r + u, centre + r + u, centre + r - u});
    n.insert(n.end(), 4, normal);
    uv.insert(uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    tris.insert(tris.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

}  // namespace

bool Mesh::ChannelFits(size_t count, const char* channel) const {
    // Zero entries pass so that a caller can remove a channel by setting an empty list.
    if (count == 0 || count == vertices_.size()) return true;
    LogError("Mesh '" + name + "': " + channel + " has " + std::to_string(count) + " entries for " +
             std::to_string(vertices_.size()) + " vertices; it must have none or one per vertex");
    return false;
}

bool Mesh::SetVertices(std::vector<Vector3> vertices) {
    ++revision_;
    const int highest = HighestIndex(subMeshes_);
    // Checked before anything is stored, so a refused list leaves the geometry as it was. With a
    // highest index of 7, at least 8 vertices are needed.
    if (highest >= static_cast<int>(vertices.size())) {
        LogError("Mesh '" + name + "': " + std::to_string(vertices.size()) +
                 " vertices are too few for triangles that use index " + std::to_string(highest));
        return false;
    }
    vertices_ = std::move(vertices);
    // A channel of another length no longer matches and is dropped. When the count is unchanged
    // the channels stay, so after moving vertices call RecalculateNormals if the normals should
    // follow.
    if (normals_.size() != vertices_.size()) normals_.clear();
    if (uv_.size() != vertices_.size()) uv_.clear();
    if (colors_.size() != vertices_.size()) colors_.clear();
    RecalculateBounds();
    return true;
}

bool Mesh::SetNormals(std::vector<Vector3> normals) {
    ++revision_;
    if (!ChannelFits(normals.size(), "normals")) return false;
    normals_ = std::move(normals);
    return true;
}

bool Mesh::SetUVs(std::vector<Vector2> uv) {
    ++revision_;
    if (!ChannelFits(uv.size(), "uv")) return false;
    uv_ = std::move(uv);
    return true;
}

bool Mesh::SetColors(std::vector<Color> colors) {
    ++revision_;
    if (!ChannelFits(colors.size(), "colors")) return false;
    colors_ = std::move(colors);
    return true;
}

void Mesh::SetSubMeshCount(int count) {
    ++revision_;
    if (count < 1) {
        LogError("Mesh '" + name + "': a mesh needs at least one sub-mesh, not " + std::to_string(count));
        count = 1;
    }
    subMeshes_.resize(static_cast<size_t>(count));
}

// Joins the sub-meshes in order into a new list. The borders between them are lost, so passing the
// result to the one-argument SetTriangles merges them into one sub-mesh.
std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (const auto& tris : subMeshes_) all.insert(all.end(), tris.begin(), tris.end());
    return all;
}

bool Mesh::SetTriangles(std::vector<int> triangles) {
    ++revision_;
    // The old lists are set aside for one empty sub-mesh, so that the two-argument overload can
    // check and store into index 0. If it refuses, they are put back and no triangles are lost.
    std::vector<std::vector<int>> previous = std::move(subMeshes_);
    subMeshes_ = {{}};
    if (SetTriangles(std::move(triangles), 0)) return true;
    subMeshes_ = std::move(previous);
    return false;
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        LogError("Mesh '" + name + "': no sub-mesh " + std::to_string(subMesh));
        return kNoTriangles;
    }
    return subMeshes_[static_cast<size_t>(subMesh)];
}

bool Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
    ++revision_;
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        LogError("Mesh '" + name + "': no sub-mesh " + std::to_string(subMesh) + " to take triangles");
        return false;
    }
    if (triangles.size() % 3 != 0) {
        LogError("Mesh '" + name + "': " + std::to_string(triangles.size()) +
                 " triangle indices are not a whole number of triangles");
        return false;
    }
    for (int i : triangles) {
        if (i < 0 || i >= vertexCount()) {
            LogError("Mesh '" + name + "': triangle index " + std::to_string(i) + " is outside the " +
                     std::to_string(vertexCount()) + " vertices");
            return false;
        }
    }
    // Reached only after the whole list has passed, so a bad index at its end still leaves the
    // sub-mesh as it was.
    subMeshes_[static_cast<size_t>(subMesh)] = std::move(triangles);
    RecalculateBounds();
    return true;
}

void Mesh::RecalculateNormals() {
    ++revision_;
    // Each vertex gathers the faces of all sub-meshes that use it, so shared vertices get smooth
    // normals and separate copies at an edge keep it sharp.
    std::vector<Vector3> sums(vertices_.size(), Vector3::zero());
    for (const auto& tris : subMeshes_) {
        for (size_t t = 0; t + 2 < tris.size(); t += 3) {
            const int a = tris[t], b = tris[t + 1], c = tris[t + 2];
            // Twice the triangle's area along its normal, so big faces weigh more.
            const Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
            sums[a] += face;
            sums[b] += face;
            sums[c] += face;
        }
    }
    // A vertex that no triangle uses, or whose faces cancel out or have no area, sums to about
    // zero. It has no direction to normalize, so it gets up.
    for (Vector3& n : sums) n = n.sqrMagnitude() > 1e-20f ? n.normalized() : Vector3::up();
    normals_ = std::move(sums);
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starting from a real vertex rather than zero keeps the origin out of the box of a mesh that
    // lies away from it.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const Vector3& v : vertices_) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

void Mesh::Clear() {
    ++revision_;
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    subMeshes_ = {{}};
    bounds_ = Bounds();
}

std::shared_ptr<Mesh> Mesh::CreateBox(const Vector3& size) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Box";
    const Vector3 half = size * 0.5f;
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<int> tris;
    const Vector3 up = Vector3::up(), forward = Vector3::forward();
    AddFace(v, n, uv, tris, Vector3::forward(), up, half);
    AddFace(v, n, uv, tris, Vector3::back(), up, half);
    AddFace(v, n, uv, tris, Vector3::right(), up, half);
    AddFace(v, n, uv, tris, Vector3::left(), up, half);
    // For the top and bottom faces, up would be parallel to the normal and their cross product
    // zero, so forward takes its place.
    AddFace(v, n, uv, tris, Vector3::up(), forward, half);
    AddFace(v, n, uv, tris, Vector3::down(), -forward, half);
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(n));
    mesh->SetUVs(std::move(uv));
    mesh->SetTriangles(std::move(tris));
    return mesh;
}

std::shared_ptr<Mesh> Mesh::CreatePlane(float width, float length, int segmentsX, int segmentsZ) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Plane";
    if (segmentsX < 1 || segmentsZ < 1) {
        LogWarning("Mesh::CreatePlane: segment counts below 1 are taken as 1");
        segmentsX = std::max(segmentsX, 1);
        segmentsZ = std::max(segmentsZ, 1);
    }
    std::vector<Vector3> v;
    std::vector<Vector2> uv;
    for (int j = 0; j <= segmentsZ; ++j) {
        for (int i = 0; i <= segmentsX; ++i) {
            const float u = static_cast<float>(i) / segmentsX, w = static_cast<float>(j) / segmentsZ;
            v.emplace_back((u - 0.5f) * width, 0.0f, (w - 0.5f) * length);
            uv.emplace_back(u, w);
        }
    }
    std::vector<int> tris;
    // With 2 by 1 segments a row has 3 vertices and the grid 6. The cell at i = 1, j = 0 has a =
    // 1, b = 4, c = 5, d = 2 and gives the triangles 1, 4, 5 and 1, 5, 2.
    const int row = segmentsX + 1;
    for (int j = 0; j < segmentsZ; ++j) {
        for (int i = 0; i < segmentsX; ++i) {
            // Seen from above +X is right and +Z is up the screen: clockwise is +Z, then +X.
            const int a = j * row + i, b = a + row, c = b + 1, d = a + 1;
            tris.insert(tris.end(), {a, b, c, a, c, d});
        }
    }
    // Read now because v is moved from on the next line, and the normals need one entry per
    // vertex.
    const size_t count = v.size();
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::vector<Vector3>(count, Vector3::up()));
    mesh->SetUVs(std::move(uv));
    mesh->SetTriangles(std::move(tris));
    return mesh;
}

std::shared_ptr<Mesh> Mesh::CreateCylinder(float radius, float height, int segments) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Cylinder";
    if (segments < 3) {
        LogWarning("Mesh::CreateCylinder: a cylinder needs at least 3 segments; using 3");
        segments = 3;
    }
    const float half = height * 0.5f;
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<int> tris;
    // Side: one more column than segments, so the seam gets its own uv.
    for (int k = 0; k <= segments; ++k) {
        const float angle = 2.0f * Mathf::PI * static_cast<float>(k) / segments;
        const Vector3 out(std::cos(angle), 0.0f, std::sin(angle));
        const float u = static_cast<float>(k) / segments;
        v.insert(v.end(), {out * radius + Vector3(0, -half, 0), out * radius + Vector3(0, half, 0)});
        n.insert(n.end(), {out, out});
        uv.insert(uv.end(), {{u, 0}, {u, 1}});
    }
    for (int k = 0; k < segments; ++k) {
        // Columns are stored as bottom and top pairs. With 4 segments the last quad uses 6, 7, 9
        // and 8, so it ends on the extra column instead of returning to 0 and 1.
        const int bottom = 2 * k, top = bottom + 1, nextBottom = bottom + 2, nextTop = bottom + 3;
        tris.insert(tris.end(), {bottom, top, nextTop, bottom, nextTop, nextBottom});
    }
    // Caps: a centre and a ring each, with their own flat normals.
    for (int side = 0; side < 2; ++side) {
        const float y = side == 0 ? half : -half;
        const Vector3 normal = side == 0 ? Vector3::up() : Vector3::down();
        const int centre = static_cast<int>(v.size());
        v.emplace_back(0.0f, y, 0.0f);
        n.push_back(normal);
        uv.emplace_back(0.5f, 0.5f);
        for (int k = 0; k < segments; ++k) {
            const float angle = 2.0f * Mathf::PI * static_cast<float>(k) / segments;
            v.emplace_back(std::cos(angle) * radius, y, std::sin(angle) * radius);
            n.push_back(normal);
            uv.emplace_back(0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle));
        }
        for (int k = 0; k < segments; ++k) {
            // The remainder closes the ring: with 4 segments the last k is 3, so a is centre + 4
            // and b returns to centre + 1.
            const int a = centre + 1 + k, b = centre + 1 + (k + 1) % segments;
            // The angle grows anticlockwise seen from above, so the top cap takes the ring backwards.
            if (side == 0)
                tris.insert(tris.end(), {centre, b, a});
            else
                tris.insert(tris.end(), {centre, a, b});
        }
    }
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(n));
    mesh->SetUVs(std::move(uv));
    mesh->SetTriangles(std::move(tris));
    return mesh;
}

}  // namespace engine
