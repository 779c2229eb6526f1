/*
 * Checks that a flat list of parts, each with a depth, is built into a tree under a root node and
 * can be flattened back. LoadAsset replaces the parts below the root: it makes each entry from its
 * template, hangs it under the latest part one level up and hands it the entry's settings.
 * GetNowData goes the other way and rewrites nodeList from the live objects. Removed objects go at
 * the end of a frame, so the tests step once after a rebuild before they look at the tree.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CoreTypes.h"
#include "core/settings/EasyPrefabExData.h"
#include "core/settings/EasyPrefabNode.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/serialize/Template.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

// Its single number works as a tag: every entry uses the same template, so the count tells which
// entry a built object came from.
class Part : public EasyPrefabExData {
public:
    int count = 0;
    void GetExData() override {
        EasyPrefabExData::GetExData();
        RegisterValue(count, "count");
    }
    static void Describe(TypeBuilder<Part>& t) {
        t.Base<EasyPrefabExData>();
        t.Field("count", &Part::count);
    }
};

class EasyPrefabNodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterEngineTypes(TypeRegistry::Global());
        RegisterCoreTypes(TypeRegistry::Global());
        // This registered name, not the class name, is what the template's JSON refers to.
        TypeRegistry::Global().Register<Part>("PrefabPart");
        RegisterSerializeTypes();
        root = GameObject::Create("Level")->AddComponent<EasyPrefabNode>();
    }
    static std::shared_ptr<Template> PartTemplate() {
        // Parsed on the first call and kept for the whole run, so all entries in all tests share
        // one template.
        static auto part = Template::FromJson(
            Json{{"name", "Part"}, {"components", Json::array({{{"type", "EasyPrefabNode"}}, {{"type", "PrefabPart"}}})}},
            "Test/Part");
        return part;
    }
    static EasyPrefabNodeData Entry(std::string name, int depth, float x, int count) {
        EasyPrefabNodeData e;
        e.name = std::move(name);
        e.depth = depth;
        e.position = {x, 0, 0};
        e.prefabTemplate = PartTemplate();
        e.exData = {{"count", "System.Int32", std::to_string(count)}};
        return e;
    }
    // An object marked for destruction stays in its parent's child list until it is really
    // removed, so such children are left out.
    static std::vector<Transform*> Children(Transform* t) {
        std::vector<Transform*> live;
        for (Transform* c : t->children())
            if (!c->gameObject()->IsPendingDestroy()) live.push_back(c);
        return live;
    }
    // The object must carry a Part, so this is for objects made from the template and not for the
    // plain scenery.
    static int CountOf(Transform* t) { return t->gameObject()->GetComponent<Part>()->count; }

    TestWorld tw;
    EasyPrefabNode* root = nullptr;
};

TEST_F(EasyPrefabNodeTest, RebuildPutsEachEntryUnderTheLastPartOneLevelUp) {
    GameObject* old = GameObject::Create("old");
    old->AddComponent<EasyPrefabNode>();
    old->transform()->SetParent(root->transform(), false);
    GameObject* scenery = GameObject::Create("scenery");  // not a part: stays
    scenery->transform()->SetParent(root->transform(), false);

    // Read in order, B and C at depth 1 both go under A, the latest part at depth 0. D is at depth
    // 0 again and goes back under the root.
    root->nodeList = {Entry("A", 0, 1, 10), Entry("B", 1, 2, 20), Entry("C", 1, 3, 30), Entry("D", 0, 4, 40)};
    root->LoadAsset();
    tw.Step();

    std::vector<Transform*> top = Children(root->transform());
    // The three are scenery, A and D. The old part was replaced because it carries an
    // EasyPrefabNode, and scenery comes first because it was there before the rebuild.
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(top[0]->gameObject(), scenery);
    Transform* a = top[1];
    Transform* d = top[2];
    EXPECT_EQ(CountOf(a), 10);
    EXPECT_EQ(CountOf(d), 40);
    EXPECT_FLOAT_EQ(d->localPosition().x, 4);
    std::vector<Transform*> underA = Children(a);
    ASSERT_EQ(underA.size(), 2u);
    EXPECT_EQ(CountOf(underA[0]), 20);
    EXPECT_EQ(CountOf(underA[1]), 30);
    EXPECT_FLOAT_EQ(underA[1]->localPosition().x, 3);
    EXPECT_TRUE(Children(d).empty());
}

TEST_F(EasyPrefabNodeTest, AnEntryWithoutParentOrTemplateIsSkippedWithItsParts) {
    EasyPrefabNodeData orphan = Entry("orphan", 1, 0, 1);
    EasyPrefabNodeData bare = Entry("bare", 0, 0, 2);
    bare.prefabTemplate.reset();
    // The orphan has no part at depth 0 before it. The bare entry builds nothing, so the two
    // entries below it are dropped too. At depth 0, kept starts afresh and takes keptChild; jump
    // at depth 3 then finds no part at depth 2.
    root->nodeList = {orphan, bare, Entry("bareChild", 1, 0, 3), Entry("bareGrandchild", 2, 0, 4),
                      Entry("kept", 0, 0, 5), Entry("keptChild", 1, 0, 6), Entry("jump", 3, 0, 7)};
    root->LoadAsset();
    tw.Step();
    std::vector<Transform*> top = Children(root->transform());
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(CountOf(top[0]), 5);
    ASSERT_EQ(Children(top[0]).size(), 1u);
    EXPECT_EQ(CountOf(Children(top[0])[0]), 6);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "(orphan) has no parent at depth 1"));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "(bare) has no template"));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "(jump) has no parent at depth 3"));
    // Entries under a skipped one are dropped without a message of their own, so five missing
    // parts give just three errors.
    EXPECT_FALSE(tw.log().Contains("bareChild"));
    EXPECT_EQ(tw.log().Count(LogLevel::Error), 3u);
}

TEST_F(EasyPrefabNodeTest, ASnapshotFlattensDepthFirstAndRebuildsTheSameTree) {
    root->nodeList = {Entry("A", 0, 1, 10), Entry("B", 1, 2, 20), Entry("C", 1, 3, 30), Entry("D", 0, 4, 40)};
    root->LoadAsset();
    tw.Step();
    // A part that builds its own children is recorded without them.
    Transform* d = Children(root->transform())[1];
    // With this flag set, the snapshot records D itself but not the part placed under it below, so
    // four entries are expected and not five.
    d->gameObject()->GetComponent<EasyPrefabNode>()->CreatBySelf = true;
    GameObject* own = GameObject::Create("own");
    own->AddComponent<EasyPrefabNode>();
    own->transform()->SetParent(d, false);

    root->GetNowData();
    std::vector<int> depths, counts;
    std::vector<bool> firsts;
    for (auto& e : root->nodeList) {
        depths.push_back(e.depth);
        firsts.push_back(e.isFirsrOfChild);
        // The part registers a single value, so the first settings entry is its count.
        counts.push_back(std::stoi(e.exData.at(0).value));
    }
    EXPECT_EQ(depths, (std::vector<int>{0, 1, 1, 0}));
    // The flag marks the first part under each parent: A under the root and B under A. C and D
    // follow a sibling, so theirs is false.
    EXPECT_EQ(firsts, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(counts, (std::vector<int>{10, 20, 30, 40}));
    EXPECT_FLOAT_EQ(root->nodeList[2].position.x, 3);
}

TEST_F(EasyPrefabNodeTest, AutoCreatRebuildsWhenTheObjectStarts) {
    GameObject* g = GameObject::Create("Auto");
    // Kept inactive so that the flag and the list are set before the node starts.
    g->SetActive(false);
    auto* node = g->AddComponent<EasyPrefabNode>();
    node->AutoCreat = true;
    node->nodeList = {Entry("A", 0, 0, 1)};
    g->SetActive(true);
    // Activating the object does not build anything yet; the children appear when the next step
    // starts the component.
    EXPECT_EQ(g->transform()->childCount(), 0);
    tw.Step();
    EXPECT_EQ(g->transform()->childCount(), 1);
}

}  // namespace
