/*
 * Checks the spline tools from two sides. The first half writes small scenes as JSON text, runs
 * one labelled action of a component on them and inspects the JSON that was written back, or makes
 * sure that nothing was written when the action is refused. The second half builds splines in a
 * live test world and compares the fence and plane meshes made from them, first by calling the
 * mesh functions directly and then through a builder component stepped frame by frame. Both halves
 * need the types registered before a scene is made.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/RegisterEngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "game/RegisterGameTypes.h"
#include "kits/KitTypes.h"
#include "kits/spline/Spline.h"
#include "kits/spline/SplineControlPoint.h"
#include "tools/splines/SplineMeshMaker.h"
#include "tools/tests/ToolRunOnText.h"

using engine::Json;
using engine::Vector3;

namespace {

void RegisterAll() {
    auto& types = engine::TypeRegistry::Global();
    engine::RegisterEngineTypes(types);
    kits::RegisterKitTypes(types);
    RegisterGameTypes(types);
}

// A spline object with control points P0, P1 … at the given positions, then other children.
std::string SplineJson(const std::string& name, const std::vector<Vector3>& points, const std::string& extra = "",
                       const std::string& moreChildren = "") {
    // Numbers are written with six decimals, so 10.2f becomes 10.200000 and is read back close to,
    // not always exactly, the value meant. Later checks on such values use a tolerance.
    std::string kids;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector3& p = points[i];
        kids += std::string(i ? "," : "") + R"({ "name": "P)" + std::to_string(i) + R"(", "position": [)" +
                std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z) +
                R"(], "components": [ { "type": "SplineControlPoint" } ] })";
    }
    // The Spline is component 0, so whatever `extra` adds starts at index 1, where the checks look
    // for it. `extra` must begin with its own comma. `moreChildren` gets one here, which needs at
    // least one point before it to keep the list valid.
    return R"({ "name": ")" + name + R"(", "components": [ { "type": "Spline", "interpolation": "Linear" } )" + extra +
           R"( ], "children": [ )" + kids + (moreChildren.empty() ? "" : ", " + moreChildren) + " ] }";
}

// `tool` is pasted in as it stands: an empty string gives a root without components, and several
// components would have to bring their own commas.
std::string Root(const std::string& tool, const std::vector<std::string>& children) {
    std::string kids;
    for (size_t i = 0; i < children.size(); ++i) kids += (i ? "," : "") + children[i];
    return R"({ "name": "Root", "components": [ )" + tool + R"( ], "children": [ )" + kids + " ] }";
}

// Looks at direct children only, so a deeper object takes one call per level. The result points
// into `j` and is good only while `j` lives; null means no child has that name.
const Json* ChildNamed(const Json& j, const std::string& name) {
    for (const Json& c : j["children"])
        if (c.value("name", "") == name) return &c;
    return nullptr;
}

// The control point positions of a written spline object, along one axis.
std::vector<double> Axis(const Json& spline, int axis) {
    std::vector<double> out;
    // Takes each child for a control point, so it suits only splines without other objects below
    // them. Axis 0 is x, 1 is y and 2 is z.
    for (const Json& c : spline["children"]) out.push_back(c["position"][axis].get<double>());
    return out;
}

class SplineBuilderTool : public ::testing::Test {
protected:
    // Preferences are kept in memory for the test, so a tool run does not depend on stored ones.
    void SetUp() override {
        RegisterAll();
        engine::Prefs::Use(engine::Prefs::InMemory());
    }

    using Outcome = ToolRunOutcome;

    // `path` names the object that holds the component, counted from the root of the text; an
    // empty path is the root itself. A run that works gives code 0 and the written JSON, a refused
    // one gives code 1 and null.
    Outcome Run(const std::string& file, const std::string& path, const std::string& component, const std::string& label) {
        return RunToolOnText(folder.Path(), file, path, component, label);
    }

    // One folder and one log serve all the rows of a test, which is why the loops clear the log
    // before each run.
    engine::testing::TempFolder folder{"splinetools"};
    engine::LogCapture log;
};

using D = std::vector<double>;

// One row of the table: a scene, the action to run on it and a check of the result. The check is
// called only after the run has succeeded and written something, so it may index into the JSON at
// once.
struct ToolCase {
    const char* what;
    std::string file;
    const char* path;
    const char* component;
    const char* label;
    std::function<void(const Json& written)> check;
};

TEST_F(SplineBuilderTool, LabelledActions) {
    // References are written as "@path#Component", with the path counted from the root of the text
    // and not from the object that holds the reference. "@#Spline" is therefore the root's own
    // Spline, and "@P0" is an object without a component.
    const std::string chainList =
        R"({ "type": "SplineConnector", "sourceSplineList": ["@A#Spline", "@B#Spline", "@C#Spline"] })";
    // The ends nearly meet: A stops at x 10 and B starts at 10.2, B stops at 20 and C starts 0.3
    // to the side. Each meeting pair becomes one point, so six points turn into four, at 0, 10, 20
    // and 30, and the earlier spline's point is the one kept.
    const std::vector<std::string> chain = {SplineJson("A", {{0, 0, 0}, {10, 0, 0}}),
                                            SplineJson("B", {{10.2f, 0, 0}, {20, 0, 0}}),
                                            SplineJson("C", {{20, 0, 0.3f}, {30, 0, 0}})};
    // Expects everything joined into A and the connector's list cut down to A. The numbers are
    // copied into the check because it runs long after the temporary list is gone.
    auto onlyA = [](const D& x) {
        return [x](const Json& w) {
            ASSERT_EQ(w["children"].size(), 1u);
            EXPECT_EQ(Axis(w["children"][0], 0), x);
            EXPECT_EQ(w["components"][0]["sourceSplineList"], Json::array({"@A#Spline"}));
        };
    };
    const std::string heights = SplineJson("A", {{0, 0, 0}, {10, 0, 0}});
    // Only 0.3 from A's end along the ground but 5 above it, so the pair joins or stays apart
    // depending on whether height counts.
    const std::string raised = SplineJson("B", {{10.3f, 5, 0}, {20, 5, 0}});
    const std::string pairList = R"("sourceSplineList": ["@A#Spline", "@B#Spline"])";

    // Two rows worked through. Last meets last: B runs 25, 10.1 and is turned round, so its 10.1
    // merges into A's 10 and the result is 0, 10, 25. Long gap: with a largest distance of 10, the
    // stretch from 0 to 35 gets points at 10 and 20, the 15 left over is halved at 27.5, and the
    // stretch from 35 to 40 is short enough to stay as it is.
    const std::vector<ToolCase> cases = {
        {"end to start, one pass", Root(chainList, chain), "", "SplineConnector", "ConnectSplines", onlyA({0, 10, 20, 30})},
        {"end to start, list reversed",
         Root(R"({ "type": "SplineConnector", "sourceSplineList": ["@C#Spline", "@B#Spline", "@A#Spline"] })", chain), "",
         "SplineConnector", "ConnectSplines",
         [](const Json& w) {
             ASSERT_EQ(w["children"].size(), 1u);
             // The direction comes from which ends meet, not from the order of the list, so the
             // points still run from 0 to 30.
             EXPECT_EQ(Axis(w["children"][0], 0), (D{0, 10, 20, 30}));
         }},
        {"meeting points kept apart",
         Root(R"({ "type": "SplineConnector", "combineTheTwoConnectPointToOnePoint": false, "sourceSplineList": ["@A#Spline", "@B#Spline"] })",
              {chain[0], chain[1]}),
         "", "SplineConnector", "ConnectSplines",
         [](const Json& w) {
             ASSERT_EQ(w["children"].size(), 1u);
             // Index 2 is B's own start, still there beside A's end at 10, which leaves 2 + 2
             // points.
             EXPECT_NEAR(Axis(w["children"][0], 0)[2], 10.2, 1e-5);
             EXPECT_EQ(w["children"][0]["children"].size(), 4u);
         }},
        // The smaller spline goes in front of the larger one, reversed, whichever is listed first.
        {"first meets first",
         Root(R"({ "type": "SplineConnector", "targetConnectType": "FirstConnectFirst", "sourceSplineList": ["@Short#Spline", "@Long#Spline"] })",
              {SplineJson("Short", {{0.1f, 0, 0}, {0, 0, -1}, {0, 0, -2}}),
               SplineJson("Long", {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}})}),
         "", "SplineConnector", "ConnectSplines",
         [](const Json& w) {
             ASSERT_EQ(w["children"].size(), 1u);
             EXPECT_EQ(w["children"][0]["name"], "Long");
             // Short's z values 0, -1, -2 are turned round to -2, -1, 0, and the last merges with
             // Long's first: 3 + 5 - 1 = 7 points.
             EXPECT_EQ(Axis(w["children"][0], 2), (D{-2, -1, 0, 1, 2, 3, 4}));
         }},
        {"last meets last",
         Root(R"({ "type": "SplineConnector", "targetConnectType": "LastConnectLast", )" + pairList + " }",
              {SplineJson("A", {{0, 0, 0}, {10, 0, 0}}), SplineJson("B", {{25, 0, 0}, {10.1f, 0, 0}})}),
         "", "SplineConnector", "ConnectSplines", onlyA({0, 10, 25})},
        {"height ignored", Root(R"({ "type": "SplineConnector", )" + pairList + " }", {heights, raised}), "",
         "SplineConnector", "ConnectSplines", [](const Json& w) { EXPECT_EQ(w["children"].size(), 1u); }},
        {"height counted",
         Root(R"({ "type": "SplineConnector", "ignoreHeighOffset": false, )" + pairList + " }", {heights, raised}), "",
         "SplineConnector", "ConnectSplines", [](const Json& w) { EXPECT_EQ(w["children"].size(), 2u); }},
        {"connector reset", Root(R"({ "type": "SplineConnector" })", chain), "", "SplineConnector", "Reset",
         [](const Json& w) {
             EXPECT_EQ(w["components"][0]["sourceSplineList"], Json::array({"@A#Spline", "@B#Spline", "@C#Spline"}));
         }},
        // Of two equally near points the first wins.
        {"nearest point",
         SplineJson("S", {{0, 0, 0}, {5, 0, 0}, {5, 0, 5}},
                    R"(, { "type": "SplineCustom", "targetSpline": "@#Spline", "paintedPosition": [2.5, 0, 0] })"),
         "", "SplineCustom", "CheckNearestPoint",
         [](const Json& w) {
             const Json& custom = w["components"][1];
             // The painted x of 2.5 lies 2.5 from both P0 and P1, while P2 is about 5.6 away, so
             // only the tie rule decides between the first two.
             EXPECT_EQ(custom["nearstPoint"], "@P0#SplineControlPoint");
             EXPECT_EQ(custom["temptransform"], "@P0");
             EXPECT_NEAR(custom["minDistance"].get<double>(), 2.5, 1e-6);
         }},
        {"nearest reset",
         SplineJson("S", {{0, 0, 0}, {1, 0, 0}}, R"(, { "type": "SplineCustom" })"), "", "SplineCustom", "Reset",
         [](const Json& w) { EXPECT_EQ(w["components"][1]["targetSpline"], "@#Spline"); }},
        {"builder reset takes its own spline",
         Root("", {SplineJson("Other", {{0, 0, 0}, {1, 0, 0}}),
                   SplineJson("Own", {{0, 0, 0}, {1, 0, 0}}, R"(, { "type": "SplinePlaneMaker", "targetSpline": "@Other#Spline" })")}),
         "Own", "SplinePlaneMaker", "Reset",
         [](const Json& w) { EXPECT_EQ((*ChildNamed(w, "Own"))["components"][1]["targetSpline"], "@Own#Spline"); }},
        {"thin a straight line",
         SplineJson("S", {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}, {12, 0, 0}, {16, 0, 0}, {20, 0, 0}},
                    R"(, { "type": "SplineSegmentManager", "results": ["@#Spline"] })"),
         "", "SplineSegmentManager", "DecreaseSegmentCount",
         [](const Json& w) { EXPECT_EQ(Axis(w, 0), (D{0, 12, 20})); }},
        {"a corner stays",
         SplineJson("S", {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}, {6, 0, 3}},
                    R"(, { "type": "SplineSegmentManager", "results": ["@#Spline"] })"),
         "", "SplineSegmentManager", "DecreaseSegmentCount",
         [](const Json& w) {
             // The point at x 3 lies on the straight run and goes; (6, 0, 0) is where the line
             // turns and has to stay, as do both ends. A straight run is not always cut down to
             // its ends: in the row before, 0 to 20 in steps of 4 keeps a point at 12.
             EXPECT_EQ(Axis(w, 0), (D{0, 6, 6}));
             EXPECT_EQ(Axis(w, 2), (D{0, 0, 3}));
         }},
        {"fill a long gap",
         SplineJson("S", {{0, 0, 0}, {35, 0, 0}, {40, 0, 0}},
                    R"(, { "type": "SplineSegmentManager", "maxDistance": 10, "results": ["@#Spline"] })"),
         "", "SplineSegmentManager", "IncreaseSegmentCount",
         [](const Json& w) { EXPECT_EQ(Axis(w, 0), (D{0, 10, 20, 27.5, 35, 40})); }},
        {"segment reset", Root(R"({ "type": "SplineSegmentManager" })", {chain[0]}), "", "SplineSegmentManager", "Reset",
         [](const Json& w) { EXPECT_EQ(w["components"][0]["results"], Json::array({"@A#Spline"})); }},
        // A spline's own children are not searched; other objects are, at any depth.
        {"splines under matching parents",
         Root(R"({ "type": "SplineSelector", "root": "@", "parentKeyStr": "Roads" })",
              {R"({ "name": "RoadsNorth", "children": [ )" +
                   SplineJson("S1", {{0, 0, 0}, {1, 0, 0}}, "", SplineJson("Inner", {{0, 0, 0}, {1, 0, 0}})) +
                   " ] }",
               R"({ "name": "Other", "children": [ )" + SplineJson("S2", {{0, 0, 0}, {1, 0, 0}}) + " ] }",
               R"({ "name": "Group", "children": [ { "name": "RoadsSouth", "children": [ )" +
                   SplineJson("S3", {{0, 0, 0}, {1, 0, 0}}) + " ] } ] }"}),
         "", "SplineSelector", "SearchChildrenSpline",
         [](const Json& w) {
             // S2 is left out because its parent's name lacks "Roads", and Inner because it sits
             // below a spline. S3 is found although its matching parent is one level further down.
             EXPECT_EQ(w["components"][0]["childrenSpline"],
                       Json::array({"@RoadsNorth/S1#Spline", "@Group/RoadsSouth/S3#Spline"}));
         }},
        // A builder on another object moves onto its spline: its x and z, its own height, the
        // spline's parent, rotation and scale.
        {"builder onto its spline",
         Root("", {R"({ "name": "Roads", "children": [ { "name": "Line", "position": [5, 1, 7], "rotation": [0, 90, 0],
                      "scale": [2, 2, 2], "components": [ { "type": "Spline" } ] } ] })",
                   R"({ "name": "Fence", "position": [0, 3, 0], "components": [
                      { "type": "SplineFenceMaker", "targetSpline": "@Roads/Line#Spline" } ] })"}),
         "Fence", "SplineFenceMaker", "SplineCheck",
         [](const Json& w) {
             // The fence started as a child of the root and must now be found beside Line under
             // Roads. Roads has no offset of its own, so the written local numbers equal the world
             // ones: x 5 and z 7 from Line, y 3 from the fence.
             const Json* roads = ChildNamed(w, "Roads");
             ASSERT_TRUE(roads);
             const Json* fence = ChildNamed(*roads, "Fence");
             ASSERT_TRUE(fence);
             EXPECT_EQ((*fence)["position"].dump(), "[5.0,3.0,7.0]");
             EXPECT_NEAR((*fence)["rotation"][1].get<double>(), 90.0, 1e-3);
             EXPECT_EQ((*fence)["scale"].dump(), "[2.0,2.0,2.0]");
         }},
    };
    for (const ToolCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Keeps the message printed on a failure from belonging to an earlier row.
        log.Clear();
        Outcome o = Run(c.file, c.path, c.component, c.label);
        ASSERT_EQ(o.code, 0) << (log.Entries().empty() ? "" : log.Entries().back().message);
        // A success code alone does not show that a file was written, and the check would
        // otherwise index into null.
        ASSERT_FALSE(o.written.is_null());
        // An ASSERT inside a check leaves only that check, so the next row still runs; the two
        // above end the whole test.
        c.check(o.written);
    }
}

// What the builders refuse: the action fails, names why, and the file is not written.
TEST_F(SplineBuilderTool, Refusals) {
    struct Refusal {
        const char* what;
        std::string file;
        const char* component;
        const char* label;
        const char* message;
    };
    // The first row leaves maxDistance out, so its default has to be refused as well. A fence
    // needs at least two points and a plane three, so each is given one too few. Neither maker
    // names a target spline; they work on the Spline of their own object.
    const std::vector<Refusal> refusals = {
        {"fill without a step", SplineJson("S", {{0, 0, 0}, {35, 0, 0}}, R"(, { "type": "SplineSegmentManager", "results": ["@#Spline"] })"),
         "SplineSegmentManager", "IncreaseSegmentCount", "maxDistance must be above 0"},
        {"fence of one point", SplineJson("S", {{0, 0, 0}}, R"(, { "type": "SplineFenceMaker" })"), "SplineFenceMaker",
         "UpdateMesh", "Point Count Limit Large Than 1"},
        {"plane of two points", SplineJson("S", {{0, 0, 0}, {1, 0, 0}}, R"(, { "type": "SplinePlaneMaker" })"),
         "SplinePlaneMaker", "UpdateMesh", "Point Count Limit Large Than 2"},
        {"nearest without a spline", Root(R"({ "type": "SplineCustom" })", {}), "SplineCustom", "CheckNearestPoint",
         "has no target spline"},
        // The inner spline's end meets the outer one's start: removing the outer would take the
        // inner with it.
        {"join a spline into its own child",
         Root(R"({ "type": "SplineConnector", "sourceSplineList": ["@Outer/Inner#Spline", "@Outer#Spline"] })",
              {SplineJson("Outer", {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, "",
                          SplineJson("Inner", {{-10, 0, 0}, {0, 0, 0}}))}),
         "SplineConnector", "ConnectSplines", "joining it would remove them"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        // Without this, an error logged by an earlier row could pass for this row's message.
        log.Clear();
        Outcome o = Run(r.file, "", r.component, r.label);
        EXPECT_EQ(o.code, 1);
        EXPECT_TRUE(o.written.is_null());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, r.message));
    }
}

class SplineMeshes : public ::testing::Test {
protected:
    SplineMeshes() { RegisterAll(); }

    // Adds a new object named "Line" to the world on each call and returns its spline, which that
    // object owns. Linear interpolation puts the mesh points on the control points, so the
    // expected vertex counts can be worked out from the input alone.
    kits::Spline* MakeSpline(const std::vector<Vector3>& points, bool closed) {
        engine::GameObject* object = engine::GameObject::Create("Line");
        auto* spline = object->AddComponent<kits::Spline>();
        spline->interpolation = kits::SplineInterpolation::Linear;
        spline->closed = closed;
        for (const Vector3& p : points) spline->AddControlPoint(p);
        return spline;
    }

    engine::TestWorld tw;
};

TEST_F(SplineMeshes, FenceAndPlaneShapes) {
    const std::vector<Vector3> square = {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}};
    struct Shape {
        const char* what;
        std::vector<Vector3> points;
        bool closed;
        bool fence;
        NormalDirection faces;
        size_t vertices;
        size_t triangles;
    };
    // A fence has two vertices per point and two triangles per stretch. The open square gives 8
    // and 6; closing it repeats the first point for the seam, giving 10 and 8. Both sides double
    // the triangles but share the vertices, and no faces leaves the vertices alone. A plane has
    // one vertex per point and n - 2 triangles a side: five points give 3, or 6 for both sides.
    // Closing a plane repeats no point.
    const std::vector<Shape> shapes = {
        {"closed fence", square, true, true, NormalDirection::Front, 10, 8},
        {"open fence", square, false, true, NormalDirection::Front, 8, 6},
        {"two-sided fence", square, false, true, NormalDirection::Both, 8, 12},
        {"fence without faces", square, false, true, NormalDirection::None, 8, 0},
        {"plane, both sides", {{0, 0, 0}, {4, 0, 0}, {5, 0, 3}, {2, 0, 5}, {-1, 0, 3}}, false, false, NormalDirection::Both, 5, 6},
        {"closed plane", square, true, false, NormalDirection::Back, 4, 2},
    };
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.what);
        kits::Spline* spline = MakeSpline(s.points, s.closed);
        const SplineMeshLook look{s.faces, {1, 1}, {}};
        auto mesh = s.fence ? MakeFenceMesh(*spline, 1.0f, look) : MakePlaneMesh(*spline, look);
        ASSERT_TRUE(mesh);
        EXPECT_EQ(mesh->vertices().size(), s.vertices);
        // The table counts triangles, while the mesh stores three indices for each.
        EXPECT_EQ(mesh->triangles().size(), s.triangles * 3);
    }

    // Front faces come first, then the back faces wound the other way.
    kits::Spline* plane = MakeSpline({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}}, false);
    auto both = MakePlaneMesh(*plane, {NormalDirection::Both, {2, 4}, {0.5f, 0}});
    EXPECT_EQ(both->triangles(), (std::vector<int>{0, 1, 2, 2, 1, 0}));
    // A plane takes u from x and v from z, each divided by the tile size and then shifted. The
    // point (4, 0, 4) gives 4 / 2 + 0.5 = 2.5 and 4 / 4 + 0 = 1.
    EXPECT_EQ(both->uv()[2], engine::Vector2(2.5f, 1.0f));
}

// Bottom and top per point; u runs with the ground distance, v up the strip.
TEST_F(SplineMeshes, FenceVerticesAndTextureCoordinates) {
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    // Moves the spline 10 along x in the world. The vertices expected below do not contain that
    // 10, so the mesh must be in the spline's own space.
    holder->transform()->SetPosition({10, 0, 0});
    kits::Spline* spline = MakeSpline({{0, 0, 0}, {3, 1, 4}}, false);
    spline->transform()->SetParent(holder->transform(), false);
    auto mesh = MakeFenceMesh(*spline, 2.0f, {NormalDirection::Front, {5, 4}, {0.25f, 0.5f}});
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->vertices(), (std::vector<Vector3>{{0, 0, 0}, {0, 2, 0}, {3, 1, 4}, {3, 3, 4}}));
    // The ground distance between the points is 5, from 3 and 4 with the rise of 1 left out, so u
    // goes from 0.25 to 5 / 5 + 0.25 = 1.25. The strip is 2 high, so v goes from 0.5 to 2 / 4 +
    // 0.5 = 1.
    const std::vector<engine::Vector2> uv = {{0.25f, 0.5f}, {0.25f, 1.0f}, {1.25f, 0.5f}, {1.25f, 1.0f}};
    EXPECT_EQ(mesh->uv(), uv);
    // Even indices are bottoms and odd ones tops, so the two triangles share the diagonal from the
    // first bottom to the second top.
    EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 3, 0, 3, 2}));
}

// Built once on its first frame (with its collider), again every frame only when asked, and a
// failed rebuild keeps the mesh it had.
TEST_F(SplineMeshes, BuilderLife) {
    kits::Spline* spline = MakeSpline({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}}, false);
    auto* fence = spline->gameObject()->AddComponent<SplineFenceMaker>();
    // The test adds no filter itself: it has to arrive together with the maker.
    auto* filter = spline->gameObject()->GetComponent<engine::MeshFilter>();
    ASSERT_TRUE(filter);
    tw.Step();
    const auto first = filter->sharedMesh;
    ASSERT_TRUE(first);
    // The request is used up by the build; left set, it would cause another build on the next
    // frame.
    EXPECT_FALSE(fence->refresh);
    auto* collider = spline->gameObject()->GetComponent<engine::MeshCollider>();
    ASSERT_TRUE(collider);
    // Three points with a bottom and a top each.
    EXPECT_EQ(collider->points().size(), 6u);
    tw.Step();
    // The same mesh object, so a frame without a request builds nothing.
    EXPECT_EQ(filter->sharedMesh, first);

    fence->autoRefresh = true;
    tw.Step();
    EXPECT_NE(filter->sharedMesh, first);
    // Switched off again so that the failed build below comes from `refresh` alone.
    fence->autoRefresh = false;

    const auto kept = filter->sharedMesh;
    // Deleted from the back, so index 1 still names the middle point for the second call. One
    // point is left, which is too few for a fence.
    spline->DeleteControlPoint(spline->ControlPoints()[2].get());
    spline->DeleteControlPoint(spline->ControlPoints()[1].get());
    fence->refresh = true;
    tw.Step();
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "Point Count Limit Large Than 1"));
    // The error is logged and the filter still holds the last good mesh, not an empty one.
    EXPECT_EQ(filter->sharedMesh, kept);
}

}  // namespace
