#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/RegisterEngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "tools/export/SaveMesh.h"

using engine::Vector3;

namespace {

// A reader of its own, written from the OBJ format rather than from the exporter: it resolves
// every face corner to the positions read so far and fails on an index outside them.
struct ObjFile {
    std::vector<Vector3> v, vn;
    std::vector<engine::Vector2> vt;
    std::vector<std::vector<Vector3>> faces;  // corner positions
    std::vector<std::string> mtllib, usemtl;
    std::vector<std::string> errors;

    explicit ObjFile(const std::filesystem::path& file) {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            std::istringstream words(line);
            std::string key;
            words >> key;
            if (key == "v" || key == "vn") {
                Vector3 p;
                words >> p.x >> p.y >> p.z;
                (key == "v" ? v : vn).push_back(p);
            } else if (key == "vt") {
                engine::Vector2 uv;
                words >> uv.x >> uv.y;
                vt.push_back(uv);
            } else if (key == "mtllib" || key == "usemtl") {
                std::string name;
                words >> name;
                (key == "mtllib" ? mtllib : usemtl).push_back(name);
            } else if (key == "f") {
                std::vector<Vector3> corners;
                for (std::string c; words >> c;) corners.push_back(Corner(c));
                faces.push_back(corners);
            }
        }
    }

    Vector3 Corner(const std::string& c) {
        std::vector<std::string> parts;
        std::stringstream s(c);
        for (std::string p; std::getline(s, p, '/');) parts.push_back(p);
        auto check = [&](size_t i, size_t count, const char* what) {
            if (i >= parts.size() || parts[i].empty()) return;
            long index = std::stol(parts[i]);
            if (index < 1 || static_cast<size_t>(index) > count) errors.push_back(std::string(what) + " " + c);
        };
        check(1, vt.size(), "uv index out of range in");
        check(2, vn.size(), "normal index out of range in");
        long index = std::stol(parts[0]);
        if (index < 1 || static_cast<size_t>(index) > v.size()) {
            errors.push_back("vertex index out of range in " + c);
            return {};
        }
        return v[static_cast<size_t>(index - 1)];
    }
};

class MeshExport : public ::testing::Test {
protected:
    MeshExport() { engine::RegisterEngineTypes(engine::TypeRegistry::Global()); }

    engine::MeshFilter* Object(const std::string& name, std::shared_ptr<engine::Mesh> mesh, Vector3 at) {
        auto* g = engine::GameObject::Create(name);
        g->transform()->SetPosition(at);
        auto* f = g->AddComponent<engine::MeshFilter>();
        f->sharedMesh = std::move(mesh);
        auto* r = g->AddComponent<engine::MeshRenderer>();
        auto m = std::make_shared<engine::Material>();
        m->name = name + "Paint";
        r->sharedMaterials = {m};
        return f;
    }

    engine::TestWorld tw;
    engine::testing::TempFolder folder{"obj"};
};

TEST_F(MeshExport, MeshesReadBackByAnIndependentReader) {
    // A bare triangle: no normals, no uv, so its corners name only vertices.
    auto bare = std::make_shared<engine::Mesh>();
    bare->SetVertices({Vector3(1, 2, 3), Vector3(2, 2, 3), Vector3(1, 3, 3)});
    bare->SetTriangles({0, 1, 2});
    // Normals only: the uv counter stays, so the next mesh's uv indices differ from its vertex indices.
    auto normalsOnly = std::make_shared<engine::Mesh>();
    normalsOnly->SetVertices({Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(1, 0, 0)});
    normalsOnly->SetNormals({Vector3(1, 0, 0), Vector3(1, 0, 0), Vector3(1, 0, 0)});
    normalsOnly->SetTriangles({0, 1, 2});
    auto box = engine::Mesh::CreateBox(Vector3(2, 2, 2));

    std::vector<const engine::MeshFilter*> filters = {Object("Tri", bare, Vector3(0, 0, 0)),
                                                      Object("Flat", normalsOnly, Vector3(0, 0, 0)),
                                                      Object("Box", box, Vector3(10, 1, 0)), nullptr};
    const auto file = folder.Path() / "yard.obj";
    ASSERT_TRUE(SaveMesh::MeshesToFile(filters, file));

    ObjFile obj(file);
    EXPECT_TRUE(obj.errors.empty()) << obj.errors.front();
    EXPECT_EQ(obj.mtllib, std::vector<std::string>{"yard.obj.mtl"});  // by file name, beside the OBJ
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "yard.obj.mtl"));
    EXPECT_EQ(obj.usemtl, (std::vector<std::string>{"TriPaint", "FlatPaint", "BoxPaint"}));
    EXPECT_EQ(obj.v.size(), 3u + 3u + 24u);
    EXPECT_EQ(obj.vn.size(), 3u + 24u);
    EXPECT_EQ(obj.vt.size(), 24u);
    ASSERT_EQ(obj.faces.size(), 1u + 1u + 12u);
    // World positions with x mirrored; the first two corners swap to keep the winding.
    EXPECT_EQ(obj.v[0], Vector3(-1, 2, 3));
    EXPECT_EQ(obj.faces[0][0], Vector3(-2, 2, 3));
    EXPECT_EQ(obj.faces[0][1], Vector3(-1, 2, 3));
    EXPECT_EQ(obj.vn[0], Vector3(1, 0, 0));  // normals keep their x
    // Every box face corner lies on the box moved to (10, 1, 0) and mirrored.
    for (size_t f = 2; f < obj.faces.size(); ++f)
        for (const Vector3& p : obj.faces[f]) {
            EXPECT_NEAR(std::abs(p.x + 10), 1.0f, 1e-5f);
            EXPECT_LE(std::abs(p.y - 1), 1.0f + 1e-5f);
        }

    // A file of one mesh counts from its own first line.
    const auto single = folder.Path() / "box.obj";
    ASSERT_TRUE(SaveMesh::MeshToFile(filters[2], single));
    ObjFile one(single);
    EXPECT_TRUE(one.errors.empty());
    EXPECT_EQ(one.faces.size(), 12u);

    EXPECT_EQ(SaveMesh::MeshToString2(nullptr), "");
    EXPECT_FALSE(SaveMesh::MeshesToFile({}, folder.Path() / "missing" / "x.obj"));
    ASSERT_TRUE(SaveMesh::MeshesToFile({}, folder.Path() / "empty.obj"));
    EXPECT_EQ(ObjFile(folder.Path() / "empty.obj").mtllib.size(), 1u);
}

}  // namespace
