/*
 * Checks that TemplateWriter's output can be read back: JSON is built into live objects, written,
 * built again and written once more, and the two written trees must be equal. The source text
 * can't serve for that comparison, because nested templates come out expanded. Further checks pin
 * down the text of references, assets and floats. Both helpers go through ObjectBuilder, one for a
 * single root and one for a set of scene roots.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/serialize/ObjectBuilder.h"
#include "engine/serialize/Template.h"
#include "engine/serialize/TemplateWriter.h"
#include "engine/serialize/tests/ResourceFolder.h"
#include "engine/serialize/tests/TestComponents.h"
#include "engine/testing/TestWorld.h"

using namespace engine;
using namespace engine::testing;

namespace {

class TemplateWriting : public ::testing::Test {
protected:
    TemplateWriting() : tw(folder.root()) {
        RegisterSerializeTypes();
        RegisterTemplateTestTypes();
    }
    // Uses ObjectBuilder directly, since Instantiate adds "(Clone)" to the root's name, and a name
    // that grew with each build would break the comparison. Activate comes after Build, once the
    // whole tree exists.
    GameObject* Build(const Json& j) {
        ObjectBuilder builder(tw.world());
        GameObject* g = builder.Build(Template::FromJson(j, "written"));
        builder.Activate();
        return g;
    }
    std::vector<GameObject*> BuildScene(const Json& j) {
        ObjectBuilder builder(tw.world());
        auto roots = builder.BuildScene(Template::FromJson(j, "written"), tw.world().activeScene());
        builder.Activate();
        return roots;
    }
    // Must stay above tw, whose constructor takes folder.root().
    ResourceFolder folder;
    TestWorld tw;
};

// Nested instances, overrides, references into each instance, an event, an asset, odd floats and
// an inactive child: written, built again and written again, nothing changes.
TEST_F(TemplateWriting, LevelRoundTripsThroughTheWriter) {
    folder.Write("Notes/welcome.txt", "park here");
    folder.Write("Parts/Bay.json", R"({
      "name": "Bay",
      "components": [ { "type": "TmplArea", "completeTime": 2, "center": "@center#TmplTrigger", "target": "@",
                        "note": "Notes/welcome",
                        "onParked": [ { "target": "@center", "component": "TmplTrigger", "method": "Add", "arg": 3 } ] } ],
      "children": [ { "name": "center", "position": [0, 0.1, 1], "components": [ { "type": "TmplTrigger" } ] } ] })");
    Json level = Json::parse(R"({ "name": "Level", "tag": "Finish", "children": [
        { "template": "Parts/Bay", "name": "Bay2", "position": [5, 0, 0], "rotation": [0, 90, 0], "scale": [2, 1, 1],
          "components": [ { "type": "TmplArea", "completeTime": 7.3 } ] },
        { "name": "off", "active": false } ] })");
    GameObject* first = Build(level);
    ASSERT_NE(first, nullptr);
    Json written = TemplateWriter::WriteObject(*first);

    // Bay2 is written in full, so the TmplArea that came from Parts/Bay sits in the child itself,
    // with the overridden 7.3 in place of 2.
    const Json& area = written["children"][0]["components"][0];
    EXPECT_EQ(area["type"], "TmplArea");
    EXPECT_EQ(area["center"], "@Bay2/center#TmplTrigger");  // paths start at the written root
    EXPECT_EQ(area["target"], "@Bay2");
    EXPECT_EQ(area["note"], "Notes/welcome");
    EXPECT_EQ(area["completeTime"].dump(), "7.3");  // the float's shortest text, not 7.300000190734863
    EXPECT_EQ(written["children"][0]["children"][0]["position"].dump(), "[0.0,0.1,1.0]");
    EXPECT_EQ(written["children"][1]["active"], false);
    EXPECT_EQ(written["tag"], "Finish");

    // Drops what the first build logged, so the count below covers the second build alone.
    tw.log().Clear();
    GameObject* second = Build(written);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(tw.log().Count(LogLevel::Error), 0u);
    EXPECT_EQ(TemplateWriter::WriteObject(*second), written);

    auto* rebuilt = second->transform()->Find("Bay2")->gameObject()->GetComponent<TmplArea>();
    // The rebuilt reference must be the very trigger in the second tree, not its counterpart in
    // the first, which is still alive.
    EXPECT_EQ(rebuilt->center.get(), second->transform()->Find("Bay2/center")->gameObject()->GetComponent<TmplTrigger>());
    ASSERT_EQ(rebuilt->onParked.calls.size(), 1u);
}

// A reference that leaves the written tree can't be expressed and is written as none; references
// between scene roots name the root.
TEST_F(TemplateWriting, ReferencesOutsideTheTreeAndBetweenSceneRoots) {
    GameObject* outside = GameObject::Create("outside");
    GameObject* holder = GameObject::Create("holder");
    auto* area = holder->AddComponent<TmplArea>();
    area->target = outside;
    // components[0] is the TmplArea, as the transform isn't listed among the components.
    EXPECT_TRUE(TemplateWriter::WriteObject(*holder)["components"][0]["target"].is_null());

    Json scene = Json::parse(R"({ "objects": [
        { "name": "A", "children": [ { "name": "pad", "components": [ { "type": "TmplTrigger" } ] } ] },
        { "name": "B", "components": [ { "type": "TmplArea", "center": "@/A/pad#TmplTrigger", "target": "@/A" } ] } ] })");
    auto roots = BuildScene(scene);
    ASSERT_EQ(roots.size(), 2u);
    Json written = TemplateWriter::WriteScene(roots);
    // Unlike the single-object form "@Bay2/center", a scene path has a slash after the "@" and
    // begins with the root's name.
    EXPECT_EQ(written["objects"][1]["components"][0]["center"], "@/A/pad#TmplTrigger");
    EXPECT_EQ(written["objects"][1]["components"][0]["target"], "@/A");
    // The first A and B have not been destroyed, so "@/A" has to resolve among the roots being
    // built. A reference to the old A would leave the written tree and come out as null, and the
    // two would differ.
    auto again = BuildScene(written);
    EXPECT_EQ(TemplateWriter::WriteScene(again), written);
}

}  // namespace
