/*
 * Turns mesh filters into OBJ text, with a material library for the multi-mesh form. ExportMeshes
 * gathers the filters, MeshesToFile joins the text of each, and MeshToString2 writes one mesh and
 * moves the shared offsets on. Those offsets are static, so one file has to be finished before
 * another is begun, and both file writers start with Clear. The OBJ and the library both take
 * names from MaterialName, so a usemtl finds its newmtl.
 */
#include "tools/export/SaveMesh.h"

#include <charconv>
#include <fstream>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace {

std::string Number(float v) {
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, v).ptr;  // shortest form, always a point
    // to_chars writes no closing zero, so the string is cut at the returned end.
    return std::string(text, end);
}

std::string MaterialName(const engine::MeshFilter& mf, int subMesh) {
    auto* renderer = mf.gameObject()->GetComponent<engine::MeshRenderer>();
    if (renderer && subMesh < static_cast<int>(renderer->sharedMaterials.size()) &&
        renderer->sharedMaterials[static_cast<size_t>(subMesh)])
        return renderer->sharedMaterials[static_cast<size_t>(subMesh)]->name;
    return "default";  // a sub-mesh without a material still needs a name to refer to
}

bool WriteWhole(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing comes before the test, so a failure while flushing the last buffered text is caught
    // too.
    out.close();
    if (!out) engine::LogError("SaveMesh: can't write " + file.string());
    return static_cast<bool>(out);
}

}  // namespace

void SaveMesh::Clear() { vertexOffset = normalOffset = uvOffset = 0; }

std::string SaveMesh::MeshToString2(const engine::MeshFilter* mf) {
    // Returns before the offsets move, so a filter without a mesh doesn't shift later faces.
    if (!mf || !mf->sharedMesh) return {};
    const engine::Mesh& m = *mf->sharedMesh;
    const engine::Transform* t = mf->transform();
    std::string s = "g " + mf->gameObject()->name + "\n";
    for (const auto& v : m.vertices()) {
        engine::Vector3 p = t->TransformPoint(v);
        // Mirroring x turns (2, 1, 3) into -2 1 3 and also reverses the winding, which the face
        // lines below make up for.
        s += "v " + Number(-p.x) + " " + Number(p.y) + " " + Number(p.z) + "\n";
    }
    s += "\n";
    for (const auto& n : m.normals()) {
        engine::Vector3 w = t->TransformDirection(n);
        s += "vn " + Number(w.x) + " " + Number(w.y) + " " + Number(w.z) + "\n";
    }
    s += "\n";
    for (const auto& uv : m.uv()) s += "vt " + Number(uv.x) + " " + Number(uv.y) + "\n";
    // A corner names only the channels the mesh has: V, V/T, V//N or V/T/N.
    const bool hasUv = !m.uv().empty();
    const bool hasNormals = !m.normals().empty();
    auto corner = [&](int index) {
        // OBJ numbers start at 1 and run through the whole file: after 24 earlier vertices, index
        // 0 becomes 25.
        std::string c = std::to_string(index + vertexOffset + 1);
        if (hasUv || hasNormals) c += "/";
        if (hasUv) c += std::to_string(index + uvOffset + 1);
        if (hasNormals) c += "/" + std::to_string(index + normalOffset + 1);
        return c;
    };
    for (int sub = 0; sub < m.subMeshCount(); ++sub) {
        const std::string material = MaterialName(*mf, sub);
        s += "\nusemtl " + material + "\nusemap " + material + "\n";
        // The first two corners trade places because of the mirrored x: 0, 1, 2 is written as 2 1
        // 3 in a first mesh. One or two left-over indices are dropped.
        const auto& tris = m.GetTriangles(sub);
        for (size_t i = 0; i + 2 < tris.size(); i += 3)
            s += "f " + corner(tris[i + 1]) + " " + corner(tris[i]) + " " + corner(tris[i + 2]) + "\n";
    }
    // Moved on after the faces, since corner reads the same counters. Each channel counts by
    // itself because a mesh may lack normals or uv.
    vertexOffset += m.vertexCount();
    normalOffset += static_cast<int>(m.normals().size());
    uvOffset += static_cast<int>(m.uv().size());
    return s;
}

bool SaveMesh::MeshToFile(const engine::MeshFilter* mf, const std::filesystem::path& filename) {
    // A file of its own starts counting at its own first line.
    Clear();
    return WriteWhole(filename, MeshToString2(mf));
}

bool SaveMesh::MeshesToFile(const std::vector<const engine::MeshFilter*>& mf, const std::filesystem::path& path) {
    Clear();
    // The library sits beside the OBJ and is named by file name, so the pair can move together.
    const std::string library = path.filename().string() + ".mtl";
    std::string obj = "mtllib " + library + "\n";
    std::string mtl;
    std::set<std::string> named;
    for (const engine::MeshFilter* f : mf) {
        obj += MeshToString2(f);
        if (!f || !f->sharedMesh) continue;
        auto* renderer = f->gameObject()->GetComponent<engine::MeshRenderer>();
        for (int sub = 0; sub < f->sharedMesh->subMeshCount(); ++sub) {
            std::string name = MaterialName(*f, sub);
            // One newmtl per name: the first sub-mesh using it sets the colour, and later ones
            // with the same name are skipped.
            if (!named.insert(name).second) continue;
            engine::Color c(1, 1, 1, 1);
            if (renderer && sub < static_cast<int>(renderer->sharedMaterials.size()) &&
                renderer->sharedMaterials[static_cast<size_t>(sub)])
                c = renderer->sharedMaterials[static_cast<size_t>(sub)]->color();
            mtl += "newmtl " + name + "\nKd " + Number(c.r) + " " + Number(c.g) + " " + Number(c.b) + "\n\n";
        }
    }
    // If the OBJ fails, no library is written; if the library fails, the OBJ is already on disk.
    if (!WriteWhole(path, obj)) return false;
    return WriteWhole(path.parent_path() / library, mtl);
}

void SaveMesh::ExportMeshes(std::string path) {
    if (path.empty()) {
        engine::LogError("ExportMeshes: no file to write to", gameObject());
        return;
    }
    std::vector<const engine::MeshFilter*> filters;
    // The true takes in inactive objects as well.
    for (auto* f : gameObject()->GetComponentsInChildren<engine::MeshFilter>(true)) filters.push_back(f);
    // The count includes filters without a mesh. A failure needs no message here, as WriteWhole
    // has logged it.
    if (MeshesToFile(filters, path)) engine::Log("ExportMeshes: " + std::to_string(filters.size()) + " meshes to " + path);
}

void SaveMesh::Describe(engine::TypeBuilder<SaveMesh>& t) {
    t.Base<engine::Script>();
    t.Method("ExportMeshes", &SaveMesh::ExportMeshes);
}
