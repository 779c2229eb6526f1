/*
 * Takes JSON templates through loading, building and Awake, and checks both the objects that come
 * out and the log lines for input that is refused. The fixture writes the text into a throwaway
 * folder that is also the TestWorld's resource root, so a test names a template by its path
 * without ".json". A bad part inside a template costs only that part, while text that can't be
 * parsed gives no template at all. Log checks look for a piece of the message, mostly the file
 * name and the path of the offending key.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/scene/LayerNames.h"
#include "engine/serialize/Instantiate.h"
#include "engine/serialize/ObjectBuilder.h"
#include "engine/serialize/Template.h"
#include "engine/serialize/tests/ResourceFolder.h"
#include "engine/serialize/tests/TestComponents.h"
#include "engine/testing/TestWorld.h"

using namespace engine;
using namespace engine::testing;

namespace {

class Templates : public ::testing::Test {
protected:
    Templates() : tw(folder.root()) {
        RegisterSerializeTypes();
        RegisterTemplateTestTypes();
    }
    // Writes files[name] to disk and instantiates it by path. The entry must be filled in first:
    // operator[] on a missing name gives an empty string, and an empty file is not a template.
    GameObject* Make(const std::string& name) {
        folder.Write(name + ".json", files[name]);
        return InstantiatePath(name);
    }
    std::map<std::string, std::string> files;
    // Declared before tw because members are constructed in declaration order and tw takes
    // folder.root(). Destruction runs the other way, so the folder outlives the world that reads
    // from it.
    ResourceFolder folder;
    TestWorld tw;
};

// References start at the template's own root: "@" is Bay itself and "@center#TmplTrigger" is the
// TmplTrigger on its child center. The text holds nothing about where Bay is used, so it can be
// nested several times.
constexpr const char* kBay = R"({
  "name": "Bay",
  "components": [ { "type": "TmplArea", "completeTime": 2, "center": "@center#TmplTrigger", "target": "@",
                    "onParked": [ { "target": "@center", "component": "TmplTrigger", "method": "Add", "arg": 3 } ] } ],
  "children": [ { "name": "center", "position": [0, 0, 1], "components": [ { "type": "TmplTrigger" } ] } ]
})";

TEST_F(Templates, NestedTemplateWithOverridesReferencesAndEvents) {
    folder.Write("Parts/Bay.json", kBay);
    // The first child overrides the name, the pose and one field of Bay; the second takes Bay as
    // it is and shows that the overrides don't leak into the shared template.
    files["Level"] = R"({ "name": "Level", "children": [
        { "template": "Parts/Bay", "name": "Bay2", "position": [5, 0, 0], "rotation": [0, 90, 0],
          "components": [ { "type": "TmplArea", "completeTime": 7 } ] },
        { "template": "Parts/Bay" } ] })";
    GameObject* level = Make("Level");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->name, "Level(Clone)");
    ASSERT_EQ(level->transform()->childCount(), 2);

    GameObject* bay2 = level->transform()->GetChild(0)->gameObject();
    GameObject* bay = level->transform()->GetChild(1)->gameObject();
    EXPECT_EQ(bay2->name, "Bay2");  // nested instances keep their names
    EXPECT_EQ(bay->name, "Bay");
    EXPECT_NEAR(bay2->transform()->localPosition().x, 5.0f, 1e-5f);
    EXPECT_NEAR(bay2->transform()->localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_NEAR(bay2->transform()->Find("center")->localPosition().z, 1.0f, 1e-5f);

    auto* overridden = bay2->GetComponent<TmplArea>();
    auto* plain = bay->GetComponent<TmplArea>();
    ASSERT_NE(overridden, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(bay2->GetComponents<TmplArea>().size(), 1u);  // the override edits, it does not add
    // Only completeTime is replaced, 2 by 7. The center, target and onParked given in Bay must
    // survive the override, as the checks below show.
    EXPECT_FLOAT_EQ(overridden->completeTime, 7.0f);
    EXPECT_FLOAT_EQ(plain->completeTime, 2.0f);

    // Each instance's references point into that instance.
    auto* trigger2 = bay2->transform()->Find("center")->gameObject()->GetComponent<TmplTrigger>();
    EXPECT_EQ(overridden->center.get(), trigger2);
    // "@" means the root of the nested instance, not Level, the root of the whole tree.
    EXPECT_EQ(overridden->target.get(), bay2);
    EXPECT_NE(plain->center.get(), trigger2);

    // Awake ran after the override and the children were in place.
    EXPECT_FLOAT_EQ(overridden->awakeCompleteTime, 7.0f);
    EXPECT_EQ(overridden->awakeChildCount, 1);
    EXPECT_EQ(overridden->awakeCenter, trigger2);

    overridden->onParked.Invoke();
    // The wired Add passes 3 to this instance's trigger, 0 + 3 = 3, and the other instance's
    // trigger stays at 0.
    EXPECT_EQ(trigger2->total, 3);
    EXPECT_EQ(plain->center->total, 0);
    EXPECT_EQ(tw.log().Count(LogLevel::Error), 0u);
}

TEST_F(Templates, BadPartsAreLoggedWithTheirPathAndTheRestIsBuilt) {
    // Bad input at several depths: an unknown key, an unknown type, bad fields, a bad layer, a
    // position with two numbers and a child that is no object. The valid TmplTrigger comes after
    // the broken components, so it exists only if building went on past them.
    files["Bad"] = R"({ "name": "Root", "colour": 3,
      "components": [ { "type": "Hovercraft" }, { "type": "TmplArea", "bogus": 1, "completeTime": "soon", "center": "@nowhere" },
                      { "type": "TmplTrigger" } ],
      "children": [ { "name": "kid", "layer": "NoSuchLayer", "position": [1, 2] }, 7 ] })";
    GameObject* root = Make("Bad");
    ASSERT_NE(root, nullptr);
    const std::vector<std::string> expected = {
        "Bad.json: colour: unknown key",
        "Bad.json: components[0].type: unknown component type Hovercraft",
        "Bad.json: components[1].bogus: unknown field of TmplArea",
        "Bad.json: components[1].completeTime: expected a number",
        "Bad.json: components[1].center: nothing at reference",
        "Bad.json: children[0].layer: no layer named",
        "Bad.json: children[0].position: expected 3 numbers",
        "Bad.json: children[1]: expected an object",
    };
    // Each expected line is the file, then the path of the key with indexes from 0, then the
    // reason.
    for (const std::string& line : expected) EXPECT_TRUE(tw.log().Contains(LogLevel::Error, line)) << line;

    EXPECT_NE(root->GetComponent<TmplTrigger>(), nullptr);
    auto* area = root->GetComponent<TmplArea>();
    ASSERT_NE(area, nullptr);
    // A refused value leaves the field at its default, and the component is still built and
    // awoken.
    EXPECT_FLOAT_EQ(area->completeTime, 0.0f);
    EXPECT_TRUE(area->awoken);
    // Only "kid" was built. The 7 in the children array gives no object, and the unknown layer
    // name leaves kid on layer 0.
    ASSERT_EQ(root->transform()->childCount(), 1);
    EXPECT_EQ(root->transform()->GetChild(0)->gameObject()->layer, 0);
}

TEST_F(Templates, LayersByNameOrNumber) {
    LayerNames::SetLayerName(9, "Cars");
    files["Layers"] = R"({ "name": "r", "children": [ { "name": "a", "layer": "UI" }, { "name": "b", "layer": 4 },
                                                      { "name": "c", "layer": "Cars" }, { "name": "d", "layer": 40 } ] })";
    GameObject* root = Make("Layers");
    // Layer names are shared by the whole process. Resetting before the first ASSERT matters: a
    // failed ASSERT returns at once and would leave "Cars" defined for later tests.
    LayerNames::ResetToDefaults();
    ASSERT_NE(root, nullptr);
    std::vector<int> layers;
    for (Transform* child : root->transform()->children()) layers.push_back(child->gameObject()->layer);
    // "UI" is 5 by default, 4 is taken as a number, "Cars" is the 9 set above, and 40 is refused
    // with an error, which leaves the default 0.
    EXPECT_EQ(layers, (std::vector<int>{5, 4, 9, 0}));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "children[3].layer"));
    EXPECT_EQ(LayerNames::NameToLayer("Cars"), -1);
    EXPECT_EQ(LayerNames::LayerToName(2), "Ignore Raycast");
}

TEST_F(Templates, ParseErrorNamesTheFileAndTheLine) {
    struct Case {
        const char* text;
        int line;
    };
    const std::vector<Case> cases = {
        {"{\n  \"name\": \"a\"\n  \"tag\": \"b\"\n}", 3},      // missing comma: noticed at the next key
        {"{\n  \"name\": \"a\",\n\n  \"tag\": tru\n}", 4},     // bad literal
        {"{\n  \"name\": \"a\",\n  \"children\": [\n", 4},     // cut short
        {"[1, 2]", 1},                                        // valid JSON, but not an object
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        std::string name = "Broken" + std::to_string(i);
        folder.Write(name + ".json", cases[i].text);
        // Cleared for each case, so a line logged for an earlier file can't satisfy this check.
        tw.log().Clear();
        EXPECT_EQ(Resources::Load<Template>(name), nullptr) << name;
        // For the first case the message must contain "Broken0.json:3:".
        EXPECT_TRUE(tw.log().Contains(LogLevel::Error, name + ".json:" + std::to_string(cases[i].line) + ":"))
            << name << ": " << (tw.log().Entries().empty() ? "" : tw.log().Entries().front().message);
    }
}

// Well-formed JSON whose number fits no type: the reader throws something other than a syntax
// error, which must end as a logged refusal too, never escape as an exception.
TEST_F(Templates, ANumberPastEveryRangeIsRefusedWithALogLine) {
    // Both exponents lie beyond the range of a double, which ends near 1.8e308.
    for (const char* text : {R"({ "name": "Far", "position": [1e999, 0, 0] })", R"({ "a": -1e400 })"}) {
        tw.log().Clear();
        // Declared outside the macro so that the result can still be checked after
        // EXPECT_NO_THROW.
        std::shared_ptr<Template> parsed;
        EXPECT_NO_THROW(parsed = Template::Parse(text, "Far.json")) << text;
        EXPECT_EQ(parsed, nullptr) << text;
        EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "Far.json: not readable JSON")) << text;
    }
}

// Covers a template that includes itself directly and a pair that include each other. Both must
// end at the nesting limit and not recurse forever.
TEST_F(Templates, SelfIncludingTemplatesStopWithAnError) {
    folder.Write("Loop.json", R"({ "name": "Loop", "children": [ { "template": "Loop" } ] })");
    folder.Write("Ping.json", R"({ "name": "Ping", "children": [ { "template": "Pong" } ] })");
    folder.Write("Pong.json", R"({ "name": "Pong", "children": [ { "template": "Ping" } ] })");
    for (const char* path : {"Loop", "Ping"}) {
        tw.log().Clear();
        GameObject* root = InstantiatePath(path);
        // The levels built before the limit are kept, so the caller gets a tree and not null.
        ASSERT_NE(root, nullptr) << path;
        EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "includes itself")) << path;
        int depth = 0;
        // Follows the first child down and counts links, so a root without children has depth 0.
        for (Transform* t = root->transform(); t->childCount() > 0; t = t->GetChild(0)) ++depth;
        EXPECT_EQ(depth, ObjectBuilder::kMaxNesting) << path;
    }
}

TEST_F(Templates, AssetFieldsLoadByResourcePath) {
    folder.Write("Notes/welcome.txt", "park here");
    files["Sign"] = R"({ "name": "Sign", "children": [
        { "name": "good", "components": [ { "type": "TmplArea", "note": "Notes/welcome" } ] },
        { "name": "bad", "components": [ { "type": "TmplArea", "note": "Notes/missing" } ] } ] })";
    GameObject* sign = Make("Sign");
    ASSERT_NE(sign, nullptr);
    auto* good = sign->transform()->Find("good")->gameObject()->GetComponent<TmplArea>();
    auto* bad = sign->transform()->Find("bad")->gameObject()->GetComponent<TmplArea>();
    // Must be an ASSERT, because the next line dereferences note.
    ASSERT_TRUE(good->note);
    EXPECT_EQ(good->note->text, "park here");
    EXPECT_EQ(good->note, Resources::Load<TextAsset>("Notes/welcome"));  // shared, not reloaded
    // A missing asset costs only this field: the component is there, with an empty note.
    EXPECT_FALSE(bad->note);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "children[1].components[0].note: no asset at"));

    WriteContext w;
    // Writing goes the other way, from the loaded asset back to the resource path it came from.
    EXPECT_EQ(Codec<std::shared_ptr<TextAsset>>::Write(good->note, w), Json("Notes/welcome"));
}

TEST_F(Templates, PoseOverloadsAndParents) {
    files["Cone"] = R"({ "name": "Cone", "position": [1, 0, 0] })";
    folder.Write("Cone.json", files["Cone"]);
    auto cone = Resources::Load<Template>("Cone");
    GameObject* holder = GameObject::Create("holder");
    holder->transform()->SetPosition(Vector3(10, 0, 0));

    GameObject* local = Instantiate(cone, holder->transform());
    // Without the flag the template's position is local to the parent: 10 + 1 = 11. With true,
    // below, it is kept as a world position, so x stays 1.
    EXPECT_NEAR(local->transform()->position().x, 11.0f, 1e-4f);
    GameObject* world = Instantiate(cone, holder->transform(), true);
    EXPECT_NEAR(world->transform()->position().x, 1.0f, 1e-4f);
    GameObject* placed = Instantiate(cone, Vector3(0, 0, 4), Quaternion::Euler(0, 180, 0), holder->transform());
    EXPECT_NEAR(placed->transform()->position().z, 4.0f, 1e-4f);
    EXPECT_EQ(placed->transform()->parent(), holder->transform());
}

TEST_F(Templates, NullOrMissingSourcesLogAndGiveNull) {
    // The casts choose the overload, since a bare nullptr would not say which is meant. The four
    // calls must log exactly one error each.
    EXPECT_EQ(Instantiate(std::shared_ptr<Template>()), nullptr);
    EXPECT_EQ(Instantiate(static_cast<GameObject*>(nullptr)), nullptr);
    EXPECT_EQ(Instantiate(static_cast<TmplArea*>(nullptr)), nullptr);
    EXPECT_EQ(InstantiatePath("Nowhere/Nothing"), nullptr);
    EXPECT_EQ(tw.log().Count(LogLevel::Error), 4u);
    EXPECT_TRUE(tw.log().Contains("Nowhere/Nothing"));
}

}  // namespace
