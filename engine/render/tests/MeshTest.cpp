/*
 * Checks the mesh builders and the Mesh setters against numbers worked out by hand. The shape
 * table drives one test that walks the triangles of each built shape, comparing the winding with
 * the stored normals through one helper. The other tests go through the setters: recalculated
 * normals, refused input with its log entries, and triangles divided between submeshes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/log/Log.h"
#include "engine/math/tests/MathExpect.h"
#include "engine/render/Mesh.h"

using namespace engine;
using engine::testing::Near;

namespace {

struct Shape {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
    int vertices;
    int triangles;
    Vector3 boundsSize;
};

// The plane has 2 x 3 cells, so 3 x 4 = 12 vertices and 2 * 3 * 2 = 12 triangles. The cylinder has
// 8 segments, and its width of 1 is twice the radius of 0.5.
const std::vector<Shape> kShapes = {
    {"box",
     [] {
         return Mesh::CreateBox({2, 1, 4});
     },
     24,
     12,
     {2, 1, 4}},
    {"plane", [] { return Mesh::CreatePlane(10, 6, 2, 3); }, 12, 12, {10, 0, 6}},
    {"cylinder", [] { return Mesh::CreateCylinder(0.5f, 0.3f, 8); }, 18 + 2 * 9, 16 + 2 * 8, {1, 0.3f, 1}},
};

// The normal a triangle's winding gives (clockwise seen from the front).
Vector3 WindingNormal(const Mesh& m, const std::vector<int>& tris, size_t t) {
    // t is the position of the triangle's first index, not the triangle's number, so callers
    // advance it by 3. For (0,0,0), (0,1,0), (1,1,0) the cross product gives (0,0,-1).
    const auto& v = m.vertices();
    return Vector3::Cross(v[tris[t + 1]] - v[tris[t]], v[tris[t + 2]] - v[tris[t]]).normalized();
}

TEST(MeshTest, BuiltShapesHaveTheirCountsBoundsAndFrontFacesOutwards) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        std::shared_ptr<Mesh> mesh = shape.make();
        EXPECT_EQ(mesh->vertexCount(), shape.vertices);
        EXPECT_EQ(mesh->triangles().size(), static_cast<size_t>(shape.triangles) * 3);
        EXPECT_EQ(mesh->normals().size(), mesh->vertices().size());
        EXPECT_EQ(mesh->uv().size(), mesh->vertices().size());
        EXPECT_TRUE(Near(mesh->bounds().size(), shape.boundsSize));
        EXPECT_TRUE(Near(mesh->bounds().center, Vector3::zero()));
        const std::vector<int> tris = mesh->triangles();
        for (size_t t = 0; t < tris.size(); t += 3) {
            // Against a unit normal, the 0.7 below lets the stored normal lean about 45 degrees
            // from the flat face.
            const Vector3 facing = WindingNormal(*mesh, tris, t);
            // The winding agrees with the stored normals ...
            for (int k = 0; k < 3; ++k) EXPECT_GT(Vector3::Dot(facing, mesh->normals()[tris[t + k]]), 0.7f);
            // ... and, for the closed shapes, points away from the centre.
            const Vector3 centroid =
                (mesh->vertices()[tris[t]] + mesh->vertices()[tris[t + 1]] + mesh->vertices()[tris[t + 2]]) /
                3.0f;
            // A flat plane centred on the origin has its centroids in its own plane, so the dot
            // product would be 0 and the check would fail.
            if (shape.boundsSize.y > 0) {
                EXPECT_GT(Vector3::Dot(facing, centroid), 0.0f);
            }
        }
    }
}

TEST(MeshTest, BoxNormalsAreTheSixAxesAndRecalculatingKeepsThem) {
    std::shared_ptr<Mesh> box = Mesh::CreateBox({1, 1, 1});
    const std::vector<Vector3> stored = box->normals();
    // 24 vertices shared among 6 axes leave 4 for each; the count uses exact equality.
    for (const Vector3& axis : {Vector3::forward(), Vector3::back(), Vector3::right(), Vector3::left(),
                                Vector3::up(), Vector3::down()})
        EXPECT_EQ(std::count(stored.begin(), stored.end(), axis), 4);
    box->RecalculateNormals();
    for (size_t i = 0; i < stored.size(); ++i) EXPECT_TRUE(Near(box->normals()[i], stored[i]));
}

TEST(MeshTest, InconsistentDataIsRefusedWithAnError) {
    LogCapture log;
    Mesh mesh;
    ASSERT_TRUE(mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}}));
    // Three vertices allow indices 0 to 2, so 3 is out of range; the next call fails because two
    // indices make no triangle.
    EXPECT_FALSE(mesh.SetTriangles({0, 1, 3}));
    EXPECT_FALSE(mesh.SetTriangles({0, 1}));
    EXPECT_TRUE(mesh.SetTriangles({0, 1, 2}));
    EXPECT_FALSE(mesh.SetVertices({{0, 0, 0}, {0, 1, 0}}));  // triangle 0-1-2 still needs vertex 2
    // One normal cannot serve three vertices, and the next call names submesh 1 while the mesh has
    // just submesh 0.
    EXPECT_FALSE(mesh.SetNormals({{0, 0, -1}}));
    EXPECT_FALSE(mesh.SetTriangles({0, 1, 2}, 1));
    // One error for each of the five refused calls; the accepted ones add none, and the data stays
    // as it was.
    EXPECT_EQ(log.Count(LogLevel::Error), 5u);
    EXPECT_EQ(mesh.vertexCount(), 3);
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 2}));

    // A new vertex count drops channels that no longer fit, and the bounds follow.
    ASSERT_TRUE(mesh.SetUVs({{0, 0}, {0, 1}, {1, 1}}));
    ASSERT_TRUE(mesh.SetVertices({{0, 0, 0}, {0, 2, 0}, {3, 2, 0}, {3, 0, 0}}));
    EXPECT_TRUE(mesh.uv().empty());
    EXPECT_TRUE(Near(mesh.bounds().size(), {3, 2, 0}));
}

TEST(MeshTest, SubMeshesKeepTheirOwnTriangles) {
    std::shared_ptr<Mesh> mesh = Mesh::CreateBox({1, 1, 1});
    const std::vector<int> all = mesh->triangles();
    mesh->SetSubMeshCount(2);
    // The first 6 of the box's 36 indices go to submesh 0, which leaves 30 for submesh 1.
    ASSERT_TRUE(mesh->SetTriangles(std::vector<int>(all.begin(), all.begin() + 6), 0));
    ASSERT_TRUE(mesh->SetTriangles(std::vector<int>(all.begin() + 6, all.end()), 1));
    EXPECT_EQ(mesh->GetTriangles(1).size(), 30u);
    EXPECT_EQ(mesh->triangles(), all);
    // Without a submesh index, the call on this divided mesh brings it back to a single submesh.
    mesh->SetTriangles(all);
    EXPECT_EQ(mesh->subMeshCount(), 1);
}

}  // namespace
