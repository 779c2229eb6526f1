/*
 * Runs labelled tool actions on small scenes written as JSON text and checks the JSON that each
 * run writes back. The bulk is a table of cases, every one naming an object path, a component, a
 * label and a check; further tests cover refusals, placing objects on the ground, a round trip of
 * a shipped level, and a mesh export. The runs go through RunToolOnText, which puts the text in a
 * file in a temporary folder, runs the action and parses the output, or returns null if there is
 * none. Runs share that folder and the log capture, so a result is read back into memory at once
 * and the log is cleared before a run whose messages matter.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/RegisterEngineTypes.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TempFolder.h"
#include "game/RegisterGameTypes.h"
#include "kits/KitTypes.h"
#include "tools/run/ToolRun.h"
#include "tools/tests/ToolRunOnText.h"

using engine::Json;

namespace {

// Shared ground for the tests: registered types, throwaway preferences, a folder for the input and
// output files, and a log capture that the checks can search.
class ToolRun : public ::testing::Test {
protected:
    void SetUp() override {
        // This runs before each test on one global registry, so registering the same types again
        // must be harmless.
        auto& types = engine::TypeRegistry::Global();
        engine::RegisterEngineTypes(types);
        kits::RegisterKitTypes(types);
        RegisterGameTypes(types);
        // Preferences live in memory for the test, so a tool that reads or writes them does not
        // touch stored ones.
        engine::Prefs::Use(engine::Prefs::InMemory());
    }

    using Outcome = ToolRunOutcome;

    Outcome Run(const std::string& file, const std::string& path, const std::string& component,
                const std::string& label, const std::string* arg = nullptr,
                const std::string& resources = "") {
        // Successive runs reuse the same two file names. The helper removes the old output first,
        // so a run that writes nothing comes back as null instead of showing the previous result.
        return RunToolOnText(folder.Path(), file, path, component, label, arg, resources);
    }

    // The result refers into j, so the outcome it came from has to stay alive while it is used.
    static const Json& Child(const Json& j, size_t i) { return j["children"][i]; }

    engine::testing::TempFolder folder{"toolrun"};
    // Collects messages across runs until cleared. Without Clear() an earlier run's message could
    // satisfy a later check.
    engine::LogCapture log;
};

// A root object with one child that carries the component under test.
std::string OneChild(const std::string& name, const std::string& component, const std::string& extra = "") {
    // The child always sits at (7, 8, -7), the starting point for the snap, move and anchor
    // numbers in the cases. The component argument may hold several components joined by commas.
    // The extra text lands behind the child in the same array, so it has to begin with a comma.
    return R"({ "name": "Root", "children": [ { "name": ")" + name +
           R"(", "position": [7, 8, -7], "components": [ )" + component + R"( ] }  )" + extra + R"( ] })";
}

// Two components, so a tool appended after them is at index 2 of the written object, which the
// checks rely on. The box reaches from -0.5 to 0.5 in height and has 12 triangles.
const std::string kBox =
    R"({ "type": "MeshFilter", "sharedMesh": "Level/Parts/UnitBox" }, { "type": "MeshRenderer" })";

// One row of the label table. An empty path means the root object of the file, and the check runs
// only after the action succeeded and wrote a file. Rows without a resource root of their own
// leave the last field empty.
struct LabelCase {
    const char* what;
    std::string file;
    const char* path;
    const char* component;
    const char* label;
    std::function<void(const Json& written)> check;
    std::string resources = "";  // a resource root of the case's own
};

// Ten units wide per sample after FreshUnit would make 66 / 33 = 2; the grid holds 0.5 at column 1, row 0.
const std::string kTerrainResources = std::string(PARKWAY_RESOURCES_DIR) + "/../tools/tests/fixtures/terrain";
// Fixes the places the checks use: Ground is child 0 with the terrain, the collider and then the
// tool as components 0, 1 and 2, and Probe is child 1. Ground stands at (10, 0, 20), so world
// results are offset from there.
std::string TerrainYard(const std::string& setter) {
    return R"({ "name": "Yard", "children": [
        { "name": "Ground", "position": [10, 0, 20], "components": [ { "type": "Terrain", "terrainData": "Terrain/Yard" },
            { "type": "BoxCollider" }, )" +
           setter + R"( ] },
        { "name": "Probe" } ] })";
}

// Turns a JSON array of numbers into text such as "7.000,8.000,-7.000", so that a whole vector
// compares in one expectation and float noise below the third decimal drops out.
std::string Vec(const Json& j) {
    std::string out;
    for (const Json& v : j) {
        char text[32];
        // Adding 0.0 turns a negative zero into a plain one; otherwise a mirrored or rotated zero
        // would print as "-0.000" and fail the comparison.
        std::snprintf(text, sizeof text, "%s%.3f", out.empty() ? "" : ",", v.get<double>() + 0.0);
        out += text;
    }
    return out;
}

// Builds the table in parts, first shared scenes and then rows, and runs it in one loop at the
// end. Many rows change a value that is easy to trace by hand, and the scenes are shared only as
// text, so no row sees another's changes.
TEST_F(ToolRun, EveryLabelChangesTheWrittenFile) {
    // Eight children, c0 to c7, named only to be told apart. The scene gives neither column count
    // nor spacing, so the expected (20, 0, 10) for the last child also pins the component's
    // defaults. The comma is left out before the first child to keep the JSON valid.
    const std::string grid = [] {
        std::string kids;
        for (int i = 0; i < 8; ++i)
            kids += std::string(i ? "," : "") + R"({ "name": "c)" + std::to_string(i) + R"(" })";
        return R"({ "name": "Root", "children": [ { "name": "Grid", "components": [
            { "type": "GridSetPosition", "targetRoot": "@Grid" } ], "children": [ )" +
               kids + " ] } ] }";
    }();
    // The selector has to be the root's first component, because resultNames reads component 0.
    // The word "wall" is in lower case while the names hold "Wall" and "WALL", so the match
    // ignores case and accepts part of a name. The three children's positions differ in sign on x
    // and y so that the transform passes can tell those axes apart.
    const std::string picks = R"({ "name": "Root", "components": [
          { "type": "SceneObjectSelector", "roots": ["@"] }, { "type": "SelectorNameCondition", "selfExpectWords": ["wall"] },
          { "type": "SelectorTransformCondition", "targetValue": 0, "flag": 1 } ],
        "children": [ { "name": "StoneWall_01", "position": [1, 0, 0] }, { "name": "WALL", "position": [-1, 2, 0] },
                      { "name": "Floor", "position": [3, -1, 0] } ] })";
    // Results are written as references: "@" is the root, "@Name" an object under it, and
    // "@Name#Type" a component on that object.
    auto resultNames = [](const Json& w) {
        std::vector<std::string> names;
        for (const Json& r : w["components"][0]["results"]) names.push_back(r.get<std::string>());
        return names;
    };
    using V = std::vector<std::string>;

    // Numbers behind some rows: in the colour text 0.5 * 255 = 127.5 is cut to 127, and the alpha
    // of 0 comes out as 255. Snapping to 5 turns 7 into 5 and 8 into 10, as 8 / 5 = 1.6 is nearer
    // to 2. A snap unit of 0 leaves its axis alone. A turn of 359 snaps to 360, which is written
    // as 0. Moving 1 along the own z axis after a turn of 90 about y ends at x = 1.
    std::vector<LabelCase> cases = {
        {"rename by pattern",
         OneChild("StoneWall_01",
                  R"({ "type": "MultipleRename", "oldName": "Wall", "targetName": "Fence" })"),
         "StoneWall_01", "MultipleRename", "RenameGameObject",
         [](const Json& w) { EXPECT_EQ(Child(w, 0)["name"], "StoneFence_01"); }},
        {"rename all", OneChild("Anything", R"({ "type": "MultipleRename", "targetName": "Gate" })"),
         "Anything", "MultipleRename", "RenameGameObject",
         [](const Json& w) { EXPECT_EQ(Child(w, 0)["name"], "Gate"); }},
        {"tail mark",
         OneChild("Tree", R"({ "type": "MultipleRename", "targetName": "_LOD0", "addTailMark": true })"),
         "Tree", "MultipleRename", "RenameGameObject",
         [](const Json& w) { EXPECT_EQ(Child(w, 0)["name"], "Tree_LOD0"); }},
        {"trim copy tail", OneChild("Lamp (2) old", R"({ "type": "MultipleRename" })"), "Lamp (2) old",
         "MultipleRename", "RenameWithTrimDuplicationTrail",
         [](const Json& w) { EXPECT_EQ(Child(w, 0)["name"], "Lamp"); }},
        {"count without meshes", OneChild("Rock:120", R"({ "type": "TriangleCounter" })"), "Rock:120",
         "TriangleCounter", "CountTriangle", [](const Json& w) { EXPECT_EQ(Child(w, 0)["name"], "Rock:0"); }},
        {"fraction", OneChild("F", R"({ "type": "ModNumbers", "numerator": 200, "denominator": 400 })"), "F",
         "ModNumbers", "CaculeteFraction",
         [](const Json& w) {
             // 200 and 400 share the factor 200, which leaves 1 over 2.
             EXPECT_EQ(Child(w, 0)["components"][0]["resultNumerator"], 1);
             EXPECT_EQ(Child(w, 0)["components"][0]["resultDenominator"], 2);
         }},
        {"colour text",
         OneChild("C", R"({ "type": "GetColorData", "nowColor": {"r": 1, "g": 0.5, "b": 0.2, "a": 0} })"),
         "C", "GetColorData", "获取颜色",
         [](const Json& w) { EXPECT_EQ(Child(w, 0)["components"][0]["colordata"], "255,127,51,255"); }},
        {"snap all", OneChild("S", R"({ "type": "SnapTransformValue", "localPositionSnapUnit": [5, 5, 5] })"),
         "S", "SnapTransformValue", "SnapValue",
         [](const Json& w) { EXPECT_EQ(Child(w, 0)["position"].dump(), "[5.0,10.0,-5.0]"); }},
        {"snap position",
         OneChild("S", R"({ "type": "SnapTransformValue", "localPositionSnapUnit": [5, 0, -1] })"), "S",
         "SnapTransformValue", "SnapLocalPosition",
         [](const Json& w) { EXPECT_EQ(Child(w, 0)["position"].dump(), "[5.0,8.0,-7.0]"); }},
        {"snap scale", OneChild("S", R"({ "type": "SnapTransformValue", "localScaleSnapUnit": [2, 2, 2] })"),
         "S", "SnapTransformValue", "SnapLocalScale",
         [](const Json& w) {  // 1 is an exact half of 2: toward zero
             EXPECT_EQ(Child(w, 0)["scale"].dump(), "[0.0,0.0,0.0]");
         }},
        {"snap rotation",
         R"({ "name": "Root", "children": [ { "name": "S", "rotation": [0, 359, 0], "components": [
            { "type": "SnapTransformValue", "localRotationSnapUnit": [90, 90, 90] } ] } ] })",
         "S", "SnapTransformValue", "SnapLocalRotaiton",
         [](const Json& w) { EXPECT_NEAR(Child(w, 0)["rotation"][1].get<double>(), 0.0, 1e-3); }},
        {"adjust along own axes",
         R"({ "name": "Root", "children": [ { "name": "A", "rotation": [0, 90, 0], "components": [
            { "type": "TransformAdjust", "adjustValue": [0, 0, 1] } ] } ] })",
         "A", "TransformAdjust", "Adjust",
         [](const Json& w) { EXPECT_NEAR(Child(w, 0)["position"][0].get<double>(), 1.0, 1e-5); }},
        {"grid", grid, "Grid", "GridSetPosition", "SortPosition",
         [](const Json& w) { EXPECT_EQ(Child(w, 0)["children"][7]["position"].dump(), "[20.0,0.0,10.0]"); }},
        {"grid reset", OneChild("G", R"({ "type": "GridSetPosition" })"), "G", "GridSetPosition", "Reset",
         [](const Json& w) { EXPECT_EQ(Child(w, 0)["components"][0]["targetRoot"], "@G"); }},
        {"search", picks, "", "SceneObjectSelector", "SearchType",
         [&](const Json& w) {
             // The search starts with the given root itself and then takes the children in file
             // order. Later rows compare whole lists, so this order matters to them too.
             EXPECT_EQ(resultNames(w), (V{"@", "@StoneWall_01", "@WALL", "@Floor"}));
         }},
        {"selector reset", OneChild("Sel", R"({ "type": "SceneObjectSelector" })"), "Sel",
         "SceneObjectSelector", "Reset",
         [](const Json& w) { EXPECT_EQ(Child(w, 0)["components"][0]["roots"], Json::array({"@Sel"})); }},
        {"name condition", picks, "", "SelectorNameCondition", "Cull Result With Research",
         [&](const Json& w) {
             // The scene holds no earlier results, so this label has to search first and then
             // filter. The root and Floor drop out.
             EXPECT_EQ(resultNames(w), (V{"@StoneWall_01", "@WALL"}));
         }},
        {"count a box", OneChild("Box:3", kBox + R"(, { "type": "TriangleCounter" })"), "Box:3",
         "TriangleCounter", "CountTriangle", [](const Json& w) { EXPECT_EQ(Child(w, 0)["name"], "Box:12"); }},
        {"mesh name", OneChild("M", kBox + R"(, { "type": "MultipleRename" })"), "M", "MultipleRename",
         "RenameWithMeshName",
         [](const Json& w) { EXPECT_EQ(Child(w, 0)["name"], "Box"); }},  // the box mesh's own name
        {"measure", OneChild("P", kBox + R"(, { "type": "PivotBottomOffset" })"), "P", "PivotBottomOffset",
         "CaculateOffset",
         [](const Json& w) {
             // The lowest point is taken relative to the pivot. The offset then is 8 - (-0.5) =
             // 8.5, from the child's height of 8.
             EXPECT_NEAR(Child(w, 0)["components"][2]["lowest"].get<double>(), -0.5, 1e-6);
             EXPECT_NEAR(Child(w, 0)["components"][2]["offset"].get<double>(), 8.5, 1e-6);
         }},
        // Moving adds the TransformAdjust that does the move.
        {"move by offset", OneChild("P", kBox + R"(, { "type": "PivotBottomOffset", "offset": 2 })"), "P",
         "PivotBottomOffset", "MoveOffset",
         [](const Json& w) {
             // Indices 0 to 2 are the box's two components and the tool, so the added one comes
             // last, at 3.
             EXPECT_EQ(Child(w, 0)["components"][3]["type"], "TransformAdjust");
             // 8 + 2 = 10. The next two rows both start from a lowest point of -0.5: moving by it
             // gives 8 - 0.5 = 7.5, while resting on 0 disregards the old height and gives 0.5.
             EXPECT_NEAR(Child(w, 0)["position"][1].get<double>(), 10.0, 1e-5);
         }},
        {"move by lowest", OneChild("P", kBox + R"(, { "type": "PivotBottomOffset", "lowest": -0.5 })"), "P",
         "PivotBottomOffset", "MoveLower",
         [](const Json& w) { EXPECT_NEAR(Child(w, 0)["position"][1].get<double>(), 7.5, 1e-5); }},
        {"rest on 0", OneChild("P", kBox + R"(, { "type": "PivotBottomOffset", "lowest": -0.5 })"), "P",
         "PivotBottomOffset", "SetGroudPosition",
         [](const Json& w) { EXPECT_NEAR(Child(w, 0)["position"][1].get<double>(), 0.5, 1e-5); }},
    };
    // T comes first so that the checks find it as child 0. The flags act per axis on A's position
    // (2, 3, 4): 1 copies the 2, 0 gives 0, and -1 turns the 4 into -4. The second component uses
    // the same scene for the middle between A and B.
    const std::string tracked = R"({ "name": "Root", "children": [
        { "name": "T", "components": [ { "type": "TransformTrack", "targetTrackPositionTransform": "@A", "currentPositionTransform": "@T",
            "trackPositionFlag": [1, 0, -1], "targetTrackRotationTransform": "@A", "currentRotationTransform": "@T" },
          { "type": "TransformCenterPositionTrack", "centerTransform": "@T", "itemList": ["@A", "@B"] } ] },
        { "name": "A", "position": [2, 3, 4], "rotation": [0, 30, 0] }, { "name": "B", "position": [-4, 9, 4] } ] })";
    // The anchor factors (0, 1, 0) applied to (7, 8, -7) move the parent to (0, 8, 0). The kid
    // stood at (8, 8, -7) in the world and must stay there, so its local position becomes (8, 0,
    // -7).
    const std::string anchored =
        R"({ "name": "Root", "children": [ { "name": "P", "position": [7, 8, -7], "components": [
        { "type": "AnchorLocalPosition", "anchorValue": [0, 1, 0], "targetPosition": [1, 1, 1] } ],
        "children": [ { "name": "Kid", "position": [1, 0, 0] } ] } ] })";
    // A 200 x 100 panel holding a 20 x 10 box whose pivot sits 30 right of and 20 above the centre.
    const std::string panel =
        R"({ "name": "Panel", "components": [ { "type": "RectTransform", "sizeDelta": [200, 100] } ],
        "children": [ { "name": "Box", "components": [ { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
            "sizeDelta": [-180, -90], "anchoredPosition": [30, 20] }, { "type": "RectTransformInfoViewer", "targetRect": "@Box" } ] } ] })";
    // Returns a copy, not a reference, so a check can keep the rectangle in a local or index
    // straight into the temporary.
    auto boxRect = [](const Json& w) { return w["children"][0]["components"][0]; };
    // Images, filters, renderers and texts under one tool object; each kind's type is already set.
    const std::string kinds = R"({ "name": "Root", "components": [
          { "type": "SceneObjectSelector", "roots": ["@"], "targetTypeName": "Image" },
          { "type": "SelectorImageCondition", "expectSprites": ["Textures/RateStarOn"] },
          { "type": "SelectorMeshFilterCondition", "expectMeshs": ["Bus/Parts/Wheel"] },
          { "type": "SelectorRendererCondition", "exceptMaterials": ["Level/Parts/Asphalt"], "expectShaders": ["Standard"] },
          { "type": "SelectorTextCondition", "expectFontsStyle": ["Bold"] },
          { "type": "SelectorEditorFlagCondition" } ],
        "children": [
          { "name": "On", "components": [ { "type": "RectTransform" }, { "type": "Image", "sprite": "Textures/RateStarOn" } ] },
          { "name": "Off", "components": [ { "type": "RectTransform" }, { "type": "Image", "sprite": "Textures/RateStarOff" } ] },
          { "name": "Wheel", "components": [ { "type": "MeshFilter", "sharedMesh": "Bus/Parts/Wheel" },
              { "type": "MeshRenderer", "sharedMaterials": ["Level/Parts/Concrete"] } ] },
          { "name": "Road", "components": [ { "type": "MeshFilter", "sharedMesh": "Level/Parts/UnitBox" },
              { "type": "MeshRenderer", "sharedMaterials": ["Level/Parts/Asphalt"] } ] },
          { "name": "Title", "components": [ { "type": "RectTransform" }, { "type": "Text", "fontStyle": "Bold" } ] },
          { "name": "Body", "components": [ { "type": "RectTransform" }, { "type": "Text" } ] } ] })";
    // A selector looks for one component type, and the shared scene is set to Image. This parses a
    // fresh copy and changes just that type, so the other rows still get the scene as written.
    auto withType = [&](const std::string& type) {
        Json j = Json::parse(kinds);
        j["components"][0]["targetTypeName"] = type;
        return j.dump();
    };
    // The selector's results are given up front, so no search is needed. The replacer reaches them
    // through the renderer condition on the same object. Old and new materials pair up by index,
    // and the pairs are applied one after another, so a slot changed by the first pair can be
    // changed again by the second.
    const std::string swap = R"({ "name": "Root", "components": [
          { "type": "SceneObjectSelector", "results": ["@Road#MeshRenderer", "@Wheel#MeshRenderer"] },
          { "type": "SelectorRendererCondition" },
          { "type": "MaterialReplace", "selector": "@#SelectorRendererCondition",
            "oldMaterials": ["Level/Parts/Asphalt", "Level/Parts/Concrete"], "newMaterials": ["Level/Parts/Concrete", "Level/Parts/Grass"] } ],
        "children": [
          { "name": "Road", "components": [ { "type": "MeshRenderer", "sharedMaterials": ["Level/Parts/Asphalt", "Level/Parts/Grass"] } ] },
          { "name": "Wheel", "components": [ { "type": "MeshRenderer", "sharedMaterials": ["Level/Parts/Concrete"] } ] } ] })";
    // A door referenced on the original car, re-pointed to the copy that carries the tool.
    const std::string copies = R"({ "name": "Root", "children": [
        { "name": "Original", "children": [ { "name": "Body", "children": [ { "name": "Door_L", "position": [1, 2, 3], "active": false } ] } ] },
        { "name": "Copy", "components": [ { "type": "SearchLocalTransform", "targetList": ["@Original/Body/Door_L"],
            "childPathList": ["Body/Door_L"], "trackActiveValue": true } ],
          "children": [ { "name": "Body", "children": [ { "name": "Door_L" }, { "name": "Door_R" } ] } ] } ] })";
    // The target is listed but no path is recorded, which leaves the path list for the action to
    // fill.
    const std::string found = R"({ "name": "Root", "children": [ { "name": "Copy", "components": [
        { "type": "SearchLocalTransform", "targetList": ["@Copy/Body/Door_L"] } ], "children": [
        { "name": "Body", "children": [ { "name": "Door_L" } ] } ] } ] })";
    // The camera and the tool share the root, hence the reference "@#Camera" with no object name.
    // The matching row checks no values: it asks only that the action succeeds and that a file is
    // written.
    const std::string cameraRig =
        R"({ "name": "Probe", "components": [ { "type": "Camera", "clearFlags": "SolidColor" },
        { "type": "RenderSkyboxCubemap", "renderCamera": "@#Camera", "targetMaterials": ["Level/Parts/Grass"],
          "targetProprotyNames": ["_Cube"] } ] })";

    // Rows that use the scenes above. In the random row the start and end values are equal, so
    // there is a single possible result and the check can be exact.
    const std::vector<LabelCase> more = {
        {"random adjust",
         OneChild(
             "R",
             R"({ "type": "TransformAdjustRandom", "targetSpace": "World", "targetCaculation": "SetValue",
            "randomStartValue": [2, 3, 4], "randomEndValue": [2, 3, 4] })"),
         "R", "TransformAdjustRandom", "RandomValue",
         [](const Json& w) { EXPECT_EQ(Vec(Child(w, 0)["position"]), "2.000,3.000,4.000"); }},
        {"centre of the items", tracked, "T", "TransformCenterPositionTrack", "TrackCenterPosition",
         [](const Json& w) {
             // The middle of (2, 3, 4) and (-4, 9, 4): x is (2 - 4) / 2 = -1, y is (3 + 9) / 2 =
             // 6, and z stays 4.
             EXPECT_EQ(Vec(Child(w, 0)["position"]), "-1.000,6.000,4.000");
             // The component keeps the computed centre in its own field as well as moving the
             // object.
             EXPECT_EQ(Vec(Child(w, 0)["components"][1]["position"]), "-1.000,6.000,4.000");
         }},
        {"centre reset", OneChild("C", R"({ "type": "TransformCenterPositionTrack" })"), "C",
         "TransformCenterPositionTrack", "Reset",
         [](const Json& w) { EXPECT_EQ(Child(w, 0)["components"][0]["centerTransform"], "@C"); }},
        {"copy, pin and mirror", tracked, "T", "TransformTrack", "TrackInfo",
         [](const Json& w) {
             EXPECT_EQ(Vec(Child(w, 0)["position"]), "2.000,0.000,-4.000");
             // The turn is taken from A as it is; the position flags have no say in it.
             EXPECT_NEAR(Child(w, 0)["rotation"][1].get<double>(), 30.0, 1e-3);
         }},
        {"track reset", OneChild("T", R"({ "type": "TransformTrack" })"), "T", "TransformTrack", "Reset",
         [](const Json& w) {
             // Reset points both followers at the tool's own object and so spares the user from
             // filling them in.
             EXPECT_EQ(Child(w, 0)["components"][0]["currentPositionTransform"], "@T");
             EXPECT_EQ(Child(w, 0)["components"][0]["currentRotationTransform"], "@T");
         }},
        {"face the target",
         OneChild("F", R"({ "type": "AxisForward", "targetTransform": "@B", "rotationAdjust": 30 })",
                  R"(, { "name": "B", "position": [2, 8, -7] })"),
         "F", "AxisForward", "LookForwardWithAxis",
         [](const Json& w) {  // B lies along -x from F: turned 270 about y, then 30 about its own z
             EXPECT_NEAR(Child(w, 0)["rotation"][1].get<double>(), 270.0, 1e-3);
             EXPECT_NEAR(Child(w, 0)["rotation"][2].get<double>(), 30.0, 1e-3);
         }},
        {"parent to anchor", anchored, "P", "AnchorLocalPosition", "SetToAnchorPositionWithoutChangeChildren",
         [](const Json& w) {
             EXPECT_EQ(Vec(Child(w, 0)["position"]), "0.000,8.000,0.000");
             EXPECT_EQ(Vec(Child(w, 0)["children"][0]["position"]), "8.000,0.000,-7.000");
         }},
        {"parent to target", anchored, "P", "AnchorLocalPosition", "SetToTargetPositionWithoutChangeChildren",
         [](const Json& w) {
             EXPECT_EQ(Vec(Child(w, 0)["position"]), "1.000,1.000,1.000");
             // The kid's world place (8, 8, -7) less the new parent position (1, 1, 1).
             EXPECT_EQ(Vec(Child(w, 0)["children"][0]["position"]), "7.000,7.000,-8.000");
         }},
        {"anchor reset", OneChild("P", R"({ "type": "AnchorLocalPosition" })"), "P", "AnchorLocalPosition",
         "Reset",
         [](const Json& w) {
             // Reset records where the object stands now, so a later move to the target brings it
             // back here.
             EXPECT_EQ(Vec(Child(w, 0)["components"][0]["targetPosition"]), "7.000,8.000,-7.000");
         }},
        // Point anchors at the box's own pivot: 130 / 200 across and 70 / 100 up; place and size kept.
        {"anchor horizontally", panel, "Box", "RectTransformInfoViewer", "SetHorizontalToParentAnchor",
         [&](const Json& w) {
             const Json r = boxRect(w);
             EXPECT_EQ(Vec(r["anchorMin"]), "0.650,0.000");
             // Both x anchors meet at 130 / 200 = 0.65, while the y anchors keep their full
             // stretch.
             EXPECT_EQ(Vec(r["anchorMax"]), "0.650,1.000");
             // The x offset drops to 0 because the anchor now is at the pivot; the y offset of 20
             // is untouched.
             EXPECT_EQ(Vec(r["anchoredPosition"]), "0.000,20.000");
             // Once the x anchors coincide, sizeDelta holds the width itself, 20. The y value
             // stays relative to the panel at -90.
             EXPECT_EQ(Vec(r["sizeDelta"]), "20.000,-90.000");
             // The action also refreshes the viewer's readout, which gives both fractions even
             // though only one axis was changed.
             EXPECT_EQ(Vec(w["children"][0]["components"][1]["valueInfo"]["inParentAnchor"]), "0.650,0.700");
         }},
        {"anchor vertically", panel, "Box", "RectTransformInfoViewer", "SetVerticalToParentAnchor",
         [&](const Json& w) {
             EXPECT_EQ(Vec(boxRect(w)["anchorMin"]), "0.000,0.700");
             EXPECT_EQ(Vec(boxRect(w)["anchoredPosition"]), "30.000,0.000");
             // The mirror image of the row before: the height becomes the plain 10 and the width
             // stays relative at -180.
             EXPECT_EQ(Vec(boxRect(w)["sizeDelta"]), "-180.000,10.000");
         }},
        {"anchor both ways", panel, "Box", "RectTransformInfoViewer", "SetAllAnchorToParentAnchor",
         [&](const Json& w) {
             EXPECT_EQ(Vec(boxRect(w)["anchorMin"]), "0.650,0.700");
             EXPECT_EQ(Vec(boxRect(w)["anchorMax"]), "0.650,0.700");
             EXPECT_EQ(Vec(boxRect(w)["anchoredPosition"]), "0.000,0.000");
             // Neither axis stretches any more, so both numbers are the true size, 20 by 10.
             EXPECT_EQ(Vec(boxRect(w)["sizeDelta"]), "20.000,10.000");
         }},
        {"viewer reset", panel, "Box", "RectTransformInfoViewer", "Reset",
         [](const Json& w) { EXPECT_EQ(w["children"][0]["components"][1]["targetRect"], "@Box"); }},
        {"images by sprite", kinds, "", "SelectorImageCondition", "Cull Result With Research",
         [&](const Json& w) { EXPECT_EQ(resultNames(w), (V{"@On#Image"})); }},
        {"filters by mesh", withType("MeshFilter"), "", "SelectorMeshFilterCondition",
         "Cull Result With Research",
         [&](const Json& w) { EXPECT_EQ(resultNames(w), (V{"@Wheel#MeshFilter"})); }},
        {"renderers by material and shader", withType("Renderer"), "", "SelectorRendererCondition",
         "Cull Result With Research",
         [&](const Json& w) { EXPECT_EQ(resultNames(w), (V{"@Wheel#MeshRenderer"})); }},
        {"texts by style", withType("Text"), "", "SelectorTextCondition", "Cull Result With Research",
         [&](const Json& w) { EXPECT_EQ(resultNames(w), (V{"@Title#Text"})); }},
        {"flag filters nothing", withType("Text"), "", "SelectorEditorFlagCondition",
         "Cull Result With Research",
         [&](const Json& w) {
             // Both texts stay, in file order, although only one is bold: the style condition on
             // the same object takes no part when another condition's label is run.
             EXPECT_EQ(resultNames(w), (V{"@Title#Text", "@Body#Text"}));
         }},
        {"swap in turn", swap, "", "MaterialReplace", "Replace",
         [](const Json& w) {  // Asphalt became Concrete, then Grass, as did the Concrete slot
             EXPECT_EQ(Child(w, 0)["components"][0]["sharedMaterials"],
                       Json::array({"Level/Parts/Grass", "Level/Parts/Grass"}));
             EXPECT_EQ(Child(w, 1)["components"][0]["sharedMaterials"], Json::array({"Level/Parts/Grass"}));
         }},
        {"swap reset", swap, "", "MaterialReplace", "Reset",
         [](const Json& w) { EXPECT_EQ(w["components"][2]["selector"], "@#SelectorRendererCondition"); }},
        {"sorted templates",
         OneChild(
             "L",
             R"({ "type": "SceneObjectPrefabList", "prefabs": ["Level/Parts/Ground", "Level/Parts/Cone"] })"),
         "L", "SceneObjectPrefabList", "SortPrefabList",
         [](const Json& w) {
             // The list is reordered by name, so Cone moves ahead of Ground.
             EXPECT_EQ(Child(w, 0)["components"][0]["prefabs"],
                       Json::array({"Level/Parts/Cone", "Level/Parts/Ground"}));
         }},
        {"record paths", found, "Copy", "SearchLocalTransform", "FreshPathList",
         [](const Json& w) {
             // The path is recorded relative to the object that carries the tool, without "Copy"
             // in it. That is what lets the same path be looked up under another copy.
             EXPECT_EQ(Child(w, 0)["components"][0]["childPathList"], Json::array({"Body/Door_L"}));
         }},
        {"re-point to the copy", copies, "Copy", "SearchLocalTransform", "SearchLocal",
         [](const Json& w) {
             // Root child 1 is the copy, its first child is Body, and Body's first child is the
             // left door.
             const Json& door = Child(w, 1)["children"][0]["children"][0];
             EXPECT_EQ(Child(w, 1)["components"][0]["targetList"], Json::array({"@Copy/Body/Door_L"}));
             // The copied door had no position of its own and takes over the local one of the
             // original door.
             EXPECT_EQ(Vec(door["position"]), "1.000,2.000,3.000");
             // The active state is carried over because the scene sets trackActiveValue.
             EXPECT_EQ(door["active"], false);
         }},
        {"re-point, keep the place", copies, "Copy", "SearchLocalTransform", "SearchLocalAndKeepPosition",
         [](const Json& w) {
             EXPECT_EQ(Child(w, 1)["components"][0]["targetList"], Json::array({"@Copy/Body/Door_L"}));
             // The reference moves to the copy as before, but the copied door stays at its own
             // position instead of taking (1, 2, 3).
             EXPECT_EQ(Vec(Child(w, 1)["children"][0]["children"][0]["position"]), "0.000,0.000,0.000");
         }},
        {"reflection", cameraRig, "", "RenderSkyboxCubemap", "RenderCubemap", [](const Json&) {}},
        {"grid step", TerrainYard(R"({ "type": "TerrainPlaneSetter", "targetTerrain": "@Ground#Terrain" })"),
         "Ground", "TerrainPlaneSetter", "FreshUnit",
         [](const Json& w) {
             // The y value is the terrain's whole height range, so a stored fraction times 10
             // gives the world height.
             EXPECT_EQ(Vec(Child(w, 0)["components"][2]["targetUnit"]), "2.000,10.000,2.000");
         },
         kTerrainResources},
        {"to the sample", TerrainYard(R"({ "type": "TerrainPlaneSetter", "targetTerrain": "@Ground#Terrain",
            "targetUnit": [2, 10, 2], "testXIndex": 1, "testTransform": "@Probe" })"),
         "Ground", "TerrainPlaneSetter", "SetToTestPosition",
         [&](const Json& w) {
             // Column 1 lies at 10 + 1 * 2 = 12, the sample's 0.5 gives 0.5 * 10 = 5, and row 0
             // stays at Ground's z of 20.
             EXPECT_EQ(Vec(Child(w, 1)["position"]), "12.000,5.000,20.000");
             // The message can only stem from this run, as the loop clears the log right before
             // it.
             EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                                      "old Position (0.000000, 0.000000, 0.000000) new Position (12.000000, "
                                      "5.000000, 20.000000)"));
         },
         kTerrainResources},
        {"sample height",
         TerrainYard(
             R"({ "type": "TerrainPlaneSetter", "targetTerrain": "@Ground#Terrain", "testYIndex": 1 })"),
         "Ground", "TerrainPlaneSetter", "GetToTargetPositionHeight",
         [&](const Json&) { EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Height :0.25")); },
         kTerrainResources},
        {"setter reset", TerrainYard(R"({ "type": "TerrainPlaneSetter" })"), "Ground", "TerrainPlaneSetter",
         "Reset",
         [](const Json& w) {
             // Reset finds the box collider on the tool's own object.
             EXPECT_EQ(Child(w, 0)["components"][2]["targetShadeCollider"], "@Ground#BoxCollider");
         },
         kTerrainResources},
        {"terrain listing",
         TerrainYard(R"({ "type": "TerrainDataViewer", "targetTerrain": "@Ground#Terrain", "treeCount": 5,
            "treeId": [3] })"),
         "Ground", "TerrainDataViewer", "FreshData",
         [](const Json& w) {  // a terrain without trees: the stale listing is emptied
             EXPECT_EQ(Child(w, 0)["components"][2]["treeCount"], 0);
             EXPECT_EQ(Child(w, 0)["components"][2]["treeId"], Json::array());
         },
         kTerrainResources},
        {"viewer's own terrain", TerrainYard(R"({ "type": "TerrainDataViewer" })"), "Ground",
         "TerrainDataViewer", "Reset",
         [](const Json& w) { EXPECT_EQ(Child(w, 0)["components"][2]["targetTerrain"], "@Ground#Terrain"); },
         kTerrainResources},
    };
    // The rows are joined before the loop so that all of them go through the same run and checks.
    // The two loops below append further rows made from small tables.
    cases.insert(cases.end(), more.begin(), more.end());
    // Kinds of one component type set the selector's type when reset.
    for (const auto& [kind, type] :
         std::vector<std::pair<const char*, const char*>>{{"SelectorImageCondition", "Image"},
                                                          {"SelectorMeshFilterCondition", "MeshFilter"},
                                                          {"SelectorRendererCondition", "Renderer"},
                                                          {"SelectorTextCondition", "Text"}})
        cases.push_back({"kind reset", kinds, "", kind, "Reset", [type = std::string(type)](const Json& w) {
                             // The row's check runs after this loop has ended and its temporary
                             // table is gone, so the lambda holds its own string.
                             EXPECT_EQ(w["components"][0]["targetTypeName"], type);
                         }});

    // Every transform pass keeps the results above 0 on its own axis and quantity.
    const V all = {"@", "@StoneWall_01", "@WALL", "@Floor"};
    // With a target of 0 the x values 1, -1 and 3 keep StoneWall_01 and Floor, and the y values 0,
    // 2 and -1 keep only WALL. No object has a z position or a turn, and 0 is not above 0, so
    // those lists are empty. Scales default to 1, so all four objects pass, the root included.
    const std::vector<std::pair<const char*, V>> passes = {
        {"CullTranformLocalPositionX", {"@StoneWall_01", "@Floor"}},
        {"CullTranformLocalPositionY", {"@WALL"}},
        {"CullTranformLocalPositionZ", {}},
        {"CullTranformLocalRotationX", {}},
        {"CullTranformLocalRotationY", {}},
        {"CullTranformLocalRotationZ", {}},
        {"CullTranformLocalScaleX", all},
        {"CullTranformLocalScaleY", all},
        {"CullTranformLocalScaleZ", all}};
    for (const auto& [label, expected] : passes)
        cases.push_back({"transform pass", picks, "", "SelectorTransformCondition", label,
                         [&, expected = expected](const Json& w) { EXPECT_EQ(resultNames(w), expected); }});

    for (const LabelCase& c : cases) {
        // Names the row in a failure message, which otherwise would show only the shared lines of
        // this loop.
        SCOPED_TRACE(std::string(c.what) + ": " + c.label);
        std::string file = c.file;
        // The conversion to std::string makes this compare the text; two const char pointers would
        // compare addresses.
        if (std::string(c.component) == "SelectorTransformCondition") {
            // Fill the results with a search before the pass.
            Outcome searched = Run(file, "", "SceneObjectSelector", "SearchType");
            // A failed search would leave no results to filter, and the row would then fail for a
            // misleading reason.
            ASSERT_EQ(searched.code, 0);
            // The transform passes filter the results already stored in the file, so the search's
            // output becomes their input.
            file = searched.written.dump();
        }
        // Cleared after the preparing search, so that the row's own messages are the ones checked
        // and the last entry explains its failure.
        log.Clear();
        Outcome o = Run(file, c.path, c.component, c.label, nullptr, c.resources);
        // On failure this shows the last logged message, or nothing if the log is empty. It also
        // ends the test, so rows after the failing one do not run.
        ASSERT_EQ(o.code, 0) << (log.Entries().empty() ? "" : log.Entries().back().message);
        // The check indexes deep into the result, so a missing file has to stop the test here.
        ASSERT_FALSE(o.written.is_null());
        c.check(o.written);
    }
}

// Refused and failed actions end with a message and a failure code, and write nothing.
TEST_F(ToolRun, RefusedActionsWriteNothing) {
    // One action that must fail. The message is the piece of the logged error that tells this
    // failure from the others.
    struct Refusal {
        std::string file;
        const char* path;
        const char* component;
        const char* label;
        const char* message;
    };
    // The rows differ in where the action stops: unusable values, a missing mesh, an unknown
    // label, a wrong object path, a component the object lacks, lists of unequal length. An
    // oldName given as empty text is refused, whereas the table above shows that leaving it out
    // renames the object outright. The fraction row gives no numbers and so starts from 0/0.
    const std::vector<Refusal> refusals = {
        {OneChild("F", R"({ "type": "ModNumbers" })"), "F", "ModNumbers", "CaculeteFraction",
         "0/0 can't be reduced"},
        {OneChild("G", R"({ "type": "GridSetPosition", "targetRoot": "@G", "columnCount": 0 })"), "G",
         "GridSetPosition", "SortPosition", "must be at least 1"},
        {OneChild("P", R"({ "type": "PivotBottomOffset" })"), "P", "PivotBottomOffset", "CaculateOffset",
         "has no bounds"},
        {OneChild("P", R"({ "type": "PivotBottomOffset" })"), "P", "PivotBottomOffset", "Explode",
         "no action labelled"},
        {OneChild("P", R"({ "type": "PivotBottomOffset" })"), "Q", "PivotBottomOffset", "CaculateOffset",
         "no object at"},
        {OneChild("P", R"({ "type": "PivotBottomOffset" })"), "P", "ModNumbers", "CaculeteFraction",
         "has no ModNumbers"},
        {OneChild("R", R"({ "type": "MultipleRename", "oldName": "" })"), "R", "MultipleRename",
         "RenameGameObject", "oldName is empty"},
        {OneChild("C", R"({ "type": "RenderSkyboxCubemap" })"), "C", "RenderSkyboxCubemap", "RenderCubemap",
         "has no renderCamera"},
        {OneChild("M", R"({ "type": "MaterialReplace", "oldMaterials": ["Level/Parts/Asphalt"] })"), "M",
         "MaterialReplace", "Replace", "but only 0 new ones"},
        {OneChild("S", R"({ "type": "SearchLocalTransform", "childPathList": ["Body"] })"), "S",
         "SearchLocalTransform", "SearchLocal", "Error Path List Count"},
        {OneChild("T", R"({ "type": "TerrainPlaneSetter" })"), "T", "TerrainPlaneSetter", "FreshUnit",
         "has no terrain data"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.label);
        // Several rows use the same component, so an error left from an earlier row must not count
        // for this one.
        log.Clear();
        Outcome o = Run(r.file, r.path, r.component, r.label);
        EXPECT_EQ(o.code, 1);
        // Null shows that the failed run left no output behind, since the helper removed any older
        // file before starting.
        EXPECT_TRUE(o.written.is_null());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, r.message));
    }
    // Text that cannot be parsed yields 2, distinct from the 1 of a refused action, so a caller
    // can tell a bad file from a failed tool.
    EXPECT_EQ(Run("{ not json", "", "X", "Y").code, 2);
}

// Props dropped onto a real ground part: the highest counted hit wins, Lower ignores a roof, and a
// prop with nothing below stays exactly where it was instead of climbing by upOffset.
TEST_F(ToolRun, AlignToGround) {
    // Child order fixes the indices below: Ground 0, Roof 1, Cone 2, High 3, Lost 4. The roof is
    // 0.2 thick around y = 8, so its top is at 8.1. Cone and High start at the same point between
    // ground and roof and differ only in positionType. The groundLayer value has all 32 bits set.
    const std::string yard = R"({ "name": "Yard", "children": [
        { "template": "Level/Parts/Ground", "scale": [40, 1, 40] },
        { "name": "Roof", "position": [0, 8, 0], "components": [ { "type": "BoxCollider", "size": [4, 0.2, 4] } ] },
        { "name": "Cone", "position": [0, 5, 0], "components": [
            { "type": "SetGroundPosition", "groundLayer": 4294967295, "groundDetectOffset": 20, "positionType": "Lower" } ] },
        { "name": "High", "position": [0, 5, 0], "components": [
            { "type": "SetGroundPosition", "groundLayer": 4294967295, "groundDetectOffset": 20 } ] },
        { "name": "Lost", "position": [100, 5, 0], "components": [
            { "type": "SetGroundPosition", "groundLayer": 4294967295, "groundDetectOffset": 20 } ] } ] })";
    Outcome cone = Run(yard, "Cone", "SetGroundPosition", "SetTOGround");
    ASSERT_EQ(cone.code, 0);
    // Cone comes to rest 0.05 above the ground, though the roof hangs over it.
    EXPECT_NEAR(Child(cone.written, 2)["position"][1].get<double>(), 0.05, 1e-4);
    // This run starts again from the original text, so Cone's move in the run before does not
    // matter.
    Outcome high = Run(yard, "High", "SetGroundPosition", "SetTOGround");
    ASSERT_EQ(high.code, 0);
    // The top at 8 + 0.1 = 8.1 plus the same gap of 0.05 that Cone shows above the ground.
    EXPECT_NEAR(Child(high.written, 3)["position"][1].get<double>(), 8.15, 1e-4);  // the roof's top
    Outcome lost = Run(yard, "Lost", "SetGroundPosition", "SetTOGround");
    ASSERT_EQ(lost.code, 0);
    // Compared as exact text, not within a tolerance, because a position that is left alone must
    // come back unchanged.
    EXPECT_EQ(Child(lost.written, 4)["position"].dump(), "[100.0,5.0,0.0]");
}

// A batch edit on a shipped level: a tool object selects the level's edge walls by name, and the
// written level loads again into the same tree (the second write equals the first).
TEST_F(ToolRun, LevelRoundTripAfterBatchEdit) {
    // Reads the level from the shipped resources, so renaming its edge walls or changing their
    // order there also changes what this test has to expect.
    std::ifstream in(std::filesystem::path(PARKWAY_RESOURCES_DIR) / "Level/Level1.json");
    Json level = Json::parse(in);
    // The tool object is appended last, which is why back() finds it in the output. Its root "@"
    // covers the whole level, and its own name does not hold "edge", so it does not select itself.
    level["children"].push_back(Json::parse(R"({ "name": "Tools", "components": [
        { "type": "SceneObjectSelector", "roots": ["@"] },
        { "type": "SelectorNameCondition", "selfExpectWords": ["edge"] } ] })"));
    Outcome first = Run(level.dump(), "Tools", "SelectorNameCondition", "Cull Result With Research");
    ASSERT_EQ(first.code, 0);
    // A reference into first.written, which stays unchanged for the rest of the test.
    const Json& tools = first.written["children"].back();
    // The names start with a capital "Edge" and still match the lower-case word; they are listed
    // in the order of the level file.
    EXPECT_EQ(tools["components"][0]["results"],
              Json::array({"@EdgeNorth", "@EdgeSouth", "@EdgeEast", "@EdgeWest"}));

    // The input now already holds four results. The label searches anew and replaces them; adding
    // to them would make the second output longer than the first.
    Outcome second = Run(first.written.dump(), "Tools", "SelectorNameCondition", "Cull Result With Research");
    ASSERT_EQ(second.code, 0);
    // The two outputs are compared with each other and not with the shipped file, so the writer
    // may spell a value differently from the level's author as long as it does so the same way
    // each time.
    EXPECT_EQ(second.written, first.written);
}

}  // namespace

namespace {

// Covers an action that takes an argument: the path given with the run decides where the export
// goes, apart from the usual JSON output.
TEST_F(ToolRun, ExportsMeshesNamedOnTheCommandLine) {
    // The file goes into the test's own folder, beside the input and output files. The string is
    // passed by address and has to live until the run returns.
    const std::string target = (folder.Path() / "yard.obj").string();
    Outcome o = Run(OneChild("Yard", kBox + R"(, { "type": "SaveMesh" })"), "Yard", "SaveMesh",
                    "ExportMeshes", &target);
    // The export is read only after success, since a failed run may leave no file to open.
    ASSERT_EQ(o.code, 0);
    std::ifstream obj(target);
    std::stringstream text;
    text << obj.rdbuf();
    // Searching backwards from position 0 can match only at the very start, so this tests that the
    // file begins with the line. The material file is named by adding ".mtl" to the full file
    // name, hence "yard.obj.mtl".
    EXPECT_EQ(text.str().rfind("mtllib yard.obj.mtl\n", 0), 0u);
    // The group carries the object's name, Yard, and not that of the mesh, which is Box.
    EXPECT_NE(text.str().find("g Yard\n"), std::string::npos);
}

}  // namespace
