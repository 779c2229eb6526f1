#pragma once
// Loaders for the rendering assets kept as JSON. One rule for all of them: the asset is a
// "<path>.json" file whose top-level object has a member named after the asset type,
//   Material       { "material": { "shader": "Standard", "renderQueue": 2000, "keywords": ["_EMISSION"],
//                                  "properties": { "_Color": {"r": 1, "g": 0, "b": 0, "a": 1},
//                                                  "_Glossiness": 0.5, "_Offset": [0, 0, 1, 1],
//                                                  "_MainTex": "CarTex/car1_red",
//                                                  "_BumpMap": { "texture": "CarTex/n", "offset": [0, 0],
//                                                  "scale": [2, 2] } } } }
//                  A property's JSON form gives its kind: a number is a float; an object with
//                  r/g/b or a "#rrggbb" string is a colour; an array of 2 to 4 numbers is a vector;
//                  any other string, or an object with "texture", names a texture resource.
//   Mesh           { "mesh": { "box": [2, 1, 4] } }   or { "plane": [10, 10], "segments": [4, 4] }
//                  or { "cylinder": { "radius": 0.4, "height": 0.3, "segments": 16 } }
//                  or { "vertices": [[x, y, z], ...], "triangles": [...] (or "subMeshes": [[...], ...]),
//                       "normals": [...], "uv": [[u, v], ...], "colors": [...] }  (normals are
//                  worked out when left out)
//   TerrainData    { "terrainData": { "heightmapResolution": 33, "size": [200, 30, 200],
//                                     "heights": [[row 0 ...], [row 1 ...]],  (normalised, row = z)
//                                     "heightmap": "Terrain/Height" } }  (a texture whose red channel,
//                  stretched over the grid, gives the heights; "heights" then writes over it)
//   RenderTexture  { "renderTexture": { "width": 256, "height": 256, "depth": 24 } }
// so a material and a text asset may share a path without clashing. A file that does not parse,
// lacks the member or holds a bad value is logged with the file (and line, for parse errors);
// a bad value is skipped, a file that does not parse or lacks the member loads as none.

namespace engine {

void RegisterRenderLoaders();

}  // namespace engine
