#pragma once
// Writes the meshes of scene objects as Wavefront OBJ text in world space, the x axis mirrored
// for tools that use the other handedness. The counters carry the lines already written to the
// current file, so a later mesh's faces refer to its own vertices.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Script.h"

namespace engine {
class MeshFilter;
}

class SaveMesh : public engine::Script {
public:
    static inline int vertexOffset = 0;
    static inline int normalOffset = 0;
    static inline int uvOffset = 0;

    // OBJ text of the filter's mesh (empty without one); advances the counters.
    static std::string MeshToString2(const engine::MeshFilter* mf);
    // One mesh as a whole file, counters reset first; false when the file can't be written.
    static bool MeshToFile(const engine::MeshFilter* mf, const std::filesystem::path& filename);
    // Several meshes in one file with its material library beside it; false on a write failure.
    static bool MeshesToFile(const std::vector<const engine::MeshFilter*>& mf, const std::filesystem::path& path);
    static void Clear();

    // Every mesh under this object into the OBJ file named by `path`.
    void ExportMeshes(std::string path);

    static void Describe(engine::TypeBuilder<SaveMesh>& t);
};
