#pragma once
// Geometry built at run time (box-built vehicles, road strips) or loaded from a JSON resource.
// Vertex channels other than positions are either empty or hold one entry per vertex; the setters
// refuse anything else with an error, so a backend can trust the arrays it uploads.
#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Asset.h"

namespace engine {

class Mesh : public Asset {
public:
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<Color>& colors() const { return colors_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    // Refused when a triangle refers past the new end. Channels that no longer match the vertex
    // count are emptied; the bounds follow the new positions.
    bool SetVertices(std::vector<Vector3> vertices);
    bool SetNormals(std::vector<Vector3> normals);
    bool SetUVs(std::vector<Vector2> uv);
    bool SetColors(std::vector<Color> colors);

    // Triangles are index triples, clockwise seen from the front. Each sub-mesh is drawn with the
    // renderer's material of the same index.
    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    // Growing adds empty sub-meshes; shrinking drops the last ones.
    void SetSubMeshCount(int count);
    const std::vector<std::vector<int>>& subMeshes() const { return subMeshes_; }
    // Every sub-mesh's triangles, one after another.
    std::vector<int> triangles() const;
    // Replaces all sub-meshes with one.
    bool SetTriangles(std::vector<int> triangles);
    // Empty (with an error) for a sub-mesh that does not exist.
    const std::vector<int>& GetTriangles(int subMesh) const;
    // Refused when the count is not a multiple of 3, an index is outside the vertices or the
    // sub-mesh does not exist.
    bool SetTriangles(std::vector<int> triangles, int subMesh);

    // Area-weighted face normals summed per vertex; vertices no triangle uses get up.
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& b) { bounds_ = b; }

    // Empties every channel and sub-mesh (one empty sub-mesh remains).
    void Clear();

    // Counts edits of the geometry, so a GPU backend knows when to upload the mesh again.
    unsigned revision() const { return revision_; }

    // A box centred on the origin: 24 vertices (4 per face, so each face keeps its own normal and
    // uv) and 12 triangles facing outwards.
    static std::shared_ptr<Mesh> CreateBox(const Vector3& size);
    // A flat grid in the XZ plane facing up, centred on the origin.
    static std::shared_ptr<Mesh> CreatePlane(float width, float length, int segmentsX = 1, int segmentsZ = 1);
    // An upright cylinder centred on the origin with capped ends; wheels turn it onto its side.
    static std::shared_ptr<Mesh> CreateCylinder(float radius, float height, int segments = 16);

private:
    bool ChannelFits(size_t count, const char* channel) const;

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<std::vector<int>> subMeshes_ = {{}};
    Bounds bounds_;
    unsigned revision_ = 0;
};

}  // namespace engine
