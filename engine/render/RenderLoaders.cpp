/*
 * Builds materials, meshes, terrain data and render textures from JSON resource files. All four
 * loaders are registered for the same extension, so the requested type picks the loader, and the
 * file must hold the member object which that loader looks for. Each one gets its object through
 * ReadMember, which yields none for an unusable file, then pulls single values through ReadValue,
 * where an absent key leaves the default in place.
 */
#include "engine/render/RenderLoaders.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/Json.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TerrainData.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

int LineOf(const std::string& text, size_t byte) {
    const size_t end = std::min(byte, text.size());
    return 1 +
           static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

// The asset's member of a JSON resource file, or none with an error.
std::optional<Json> ReadMember(const fs::path& file, std::string_view member) {
    std::optional<std::string> text = files::ReadAllText(file);
    if (!text) return std::nullopt;
    Json root;
    try {
        root = Json::parse(*text);
    } catch (const Json::parse_error& e) {
        LogError(file.string() + ":" + std::to_string(LineOf(*text, e.byte)) + ": not valid JSON");
        return std::nullopt;
    } catch (const Json::exception& e) {
        // Valid syntax the reader still refuses (a number too large for any type).
        LogError(file.string() + ": not readable JSON (" + std::string(e.what()) + ")");
        return std::nullopt;
    }
    // Presence is checked before indexing, since indexing a missing key of a mutable object would
    // insert a null there.
    if (!root.is_object() || !root.contains(member) || !root[std::string(member)].is_object()) {
        LogError(file.string() + ": has no \"" + std::string(member) + "\" object");
        return std::nullopt;
    }
    return root[std::string(member)];
}

ReadContext ContextAt(const fs::path& file, std::string_view where) {
    ReadContext ctx;
    ctx.path = file.string() + ": " + std::string(where);
    return ctx;
}

// False means that the key is absent, which logs nothing here, or that the codec refused the
// value. Callers either ignore the result and keep the default already in out, or use it to choose
// a branch. The context path names the file, the member and the key, such as mesh.vertices.
template <class T>
bool ReadValue(T& out, const Json& object, const char* key, const fs::path& file, std::string_view member) {
    auto it = object.find(key);
    if (it == object.end()) return false;
    ReadContext ctx = ContextAt(file, std::string(member) + "." + key);
    return Codec<T>::Read(out, *it, ctx);
}

// ---- materials ----

void ReadTextureProperty(Material& material, const std::string& name, const Json& value, ReadContext& ctx) {
    // An object only gets here when it has a "texture" key, which ReadProperty checks; indexing a
    // const object requires the key to exist.
    const Json& path = value.is_object() ? value["texture"] : value;
    if (!path.is_string()) {
        ctx.Error("a texture is named by its resource path, found " + path.dump());
        return;
    }
    material.SetTexture(name, Resources::Load<Texture2D>(path.get<std::string>()));
    if (value.is_object()) {
        Vector2 v;
        if (value.contains("offset") && Codec<Vector2>::Read(v, value["offset"], ctx))
            material.SetTextureOffset(name, v);
        if (value.contains("scale") && Codec<Vector2>::Read(v, value["scale"], ctx))
            material.SetTextureScale(name, v);
    }
}

// The shape of the JSON value picks the kind of property: 2 is a float, a string starting with #
// or an object with "r" is a colour, [1, 2] is a vector, and any other string or an object with
// "texture" is a texture. The order of the tests counts: an object with both "r" and "texture" is
// read as a colour.
void ReadProperty(Material& material, const std::string& name, const Json& value, const fs::path& file) {
    ReadContext ctx = ContextAt(file, "material.properties." + name);
    // The empty test must come first, because front() on an empty string is undefined.
    const bool colourText = value.is_string() && !value.get_ref<const std::string&>().empty() &&
                            value.get_ref<const std::string&>().front() == '#';
    if (value.is_number()) {
        material.SetFloat(name, value.get<float>());
    } else if (colourText || (value.is_object() && value.contains("r"))) {
        Color c;
        if (Codec<Color>::Read(c, value, ctx)) material.SetColor(name, c);
    } else if (value.is_array()) {
        if (value.size() < 2 || value.size() > 4 ||
            !std::all_of(value.begin(), value.end(), [](const Json& n) { return n.is_number(); })) {
            ctx.Error("a vector is 2 to 4 numbers, found " + value.dump());
            return;
        }
        // Components that the file leaves out stay zero, so [1, 2] becomes (1, 2, 0, 0). The size
        // check above keeps the loop inside these four slots.
        float f[4] = {0, 0, 0, 0};
        for (size_t i = 0; i < value.size(); ++i) f[i] = value[i].get<float>();
        material.SetVector(name, {f[0], f[1], f[2], f[3]});
    } else if (value.is_string() || (value.is_object() && value.contains("texture"))) {
        ReadTextureProperty(material, name, value, ctx);
    } else {
        ctx.Error("not a float, colour, vector or texture: " + value.dump());
    }
}

// Null comes back only when the file has no usable "material" object. A property that cannot be
// read is left unset while the others still load.
std::shared_ptr<Material> LoadMaterial(std::string_view, const fs::path& file) {
    std::optional<Json> json = ReadMember(file, "material");
    if (!json) return nullptr;
    auto material = std::make_shared<Material>();
    ReadValue(material->shader, *json, "shader", file, "material");
    ReadValue(material->renderQueue, *json, "renderQueue", file, "material");
    std::vector<std::string> keywords;
    if (ReadValue(keywords, *json, "keywords", file, "material"))
        for (const std::string& k : keywords) material->EnableKeyword(k);
    if (auto props = json->find("properties"); props != json->end()) {
        if (!props->is_object()) {
            ContextAt(file, "material.properties").Error("expected an object of properties");
        } else {
            for (auto it = props->begin(); it != props->end(); ++it)
                ReadProperty(*material, it.key(), it.value(), file);
        }
    }
    return material;
}

// ---- meshes ----

std::shared_ptr<Mesh> LoadMesh(std::string_view, const fs::path& file) {
    std::optional<Json> json = ReadMember(file, "mesh");
    if (!json) return nullptr;
    Vector3 box;
    // Shapes are tried in the order box, plane, cylinder, then raw arrays, and the first match
    // returns, so a file with both a box and vertices yields the box.
    if (ReadValue(box, *json, "box", file, "mesh")) return Mesh::CreateBox(box);
    Vector2 plane;
    if (ReadValue(plane, *json, "plane", file, "mesh")) {
        Vector2 segments(1, 1);
        ReadValue(segments, *json, "segments", file, "mesh");
        // The segment counts arrive as a float vector and the cast drops fractions: 2.9 gives 2.
        return Mesh::CreatePlane(plane.x, plane.y, static_cast<int>(segments.x),
                                 static_cast<int>(segments.y));
    }
    // Unlike the box and the plane, the cylinder is chosen by its key alone; a size missing inside
    // it keeps the default set here.
    if (auto cylinder = json->find("cylinder"); cylinder != json->end()) {
        float radius = 0.5f, height = 1.0f;
        int segments = 16;
        ReadValue(radius, *cylinder, "radius", file, "mesh.cylinder");
        ReadValue(height, *cylinder, "height", file, "mesh.cylinder");
        ReadValue(segments, *cylinder, "segments", file, "mesh.cylinder");
        return Mesh::CreateCylinder(radius, height, segments);
    }
    auto mesh = std::make_shared<Mesh>();
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<int> triangles;
    std::vector<std::vector<int>> subMeshes;
    // Positions go in first, because the triangle and channel setters check what they get against
    // the vertex count.
    ReadValue(vertices, *json, "vertices", file, "mesh");
    if (!mesh->SetVertices(std::move(vertices))) return mesh;
    if (ReadValue(subMeshes, *json, "subMeshes", file, "mesh")) {
        // The sub-meshes must exist before they are filled, as SetTriangles refuses an index past
        // the count. An empty list still leaves one sub-mesh.
        mesh->SetSubMeshCount(std::max<int>(1, static_cast<int>(subMeshes.size())));
        for (size_t i = 0; i < subMeshes.size(); ++i)
            mesh->SetTriangles(std::move(subMeshes[i]), static_cast<int>(i));
    } else if (ReadValue(triangles, *json, "triangles", file, "mesh")) {
        mesh->SetTriangles(std::move(triangles));
    }
    // This has to follow the triangles: without normals in the file, they are computed from the
    // faces.
    if (ReadValue(normals, *json, "normals", file, "mesh"))
        mesh->SetNormals(std::move(normals));
    else
        mesh->RecalculateNormals();
    if (ReadValue(uv, *json, "uv", file, "mesh")) mesh->SetUVs(std::move(uv));
    if (ReadValue(colors, *json, "colors", file, "mesh")) mesh->SetColors(std::move(colors));
    return mesh;
}

// ---- terrain ----

std::shared_ptr<TerrainData> LoadTerrainData(std::string_view, const fs::path& file) {
    std::optional<Json> json = ReadMember(file, "terrainData");
    if (!json) return nullptr;
    auto data = std::make_shared<TerrainData>();
    int resolution = data->heightmapResolution();
    if (ReadValue(resolution, *json, "heightmapResolution", file, "terrainData"))
        data->SetHeightmapResolution(resolution);
    Vector3 size;
    if (ReadValue(size, *json, "size", file, "terrainData")) data->SetSize(size);
    std::string image;
    if (ReadValue(image, *json, "heightmap", file, "terrainData")) {
        if (std::shared_ptr<Texture2D> texture = Resources::Load<Texture2D>(image)) {
            // Asked from the data again instead of using the number in the file, so the grid has
            // the size the terrain really holds.
            const int res = data->heightmapResolution();
            std::vector<std::vector<float>> rows(static_cast<size_t>(res),
                                                 std::vector<float>(static_cast<size_t>(res)));
            // The image is stretched edge to edge over the grid whatever its own size: with a
            // resolution of 5, x from 0 to 4 samples at 0, 0.25, 0.5, 0.75 and 1. The red channel
            // gives the height.
            for (int y = 0; y < res; ++y)
                for (int x = 0; x < res; ++x)
                    rows[y][x] = texture
                                     ->GetPixelBilinear(static_cast<float>(x) / (res - 1),
                                                        static_cast<float>(y) / (res - 1))
                                     .r;
            data->SetHeights(0, 0, rows);
        }
    }
    std::vector<std::vector<float>> heights;
    // Written after the image and from the same corner, so explicit heights replace the image's
    // where both are given.
    if (ReadValue(heights, *json, "heights", file, "terrainData")) data->SetHeights(0, 0, heights);
    return data;
}

std::shared_ptr<RenderTexture> LoadRenderTexture(std::string_view, const fs::path& file) {
    std::optional<Json> json = ReadMember(file, "renderTexture");
    if (!json) return nullptr;
    auto texture = std::make_shared<RenderTexture>();
    ReadValue(texture->width, *json, "width", file, "renderTexture");
    ReadValue(texture->height, *json, "height", file, "renderTexture");
    ReadValue(texture->depth, *json, "depth", file, "renderTexture");
    // The size and depth must be set before this call; when it fails the texture is dropped and
    // the load yields null.
    if (!texture->Create()) return nullptr;
    return texture;
}

}  // namespace

void RegisterRenderLoaders() {
    Resources::RegisterLoader<Material>({".json"}, LoadMaterial);
    Resources::RegisterLoader<Mesh>({".json"}, LoadMesh);
    Resources::RegisterLoader<TerrainData>({".json"}, LoadTerrainData);
    Resources::RegisterLoader<RenderTexture>({".json"}, LoadRenderTexture);
}

}  // namespace engine
