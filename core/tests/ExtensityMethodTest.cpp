/*
 * Exercises small helpers for texts, layers, object lists, hierarchy paths and component lookup,
 * along with the singleton base class. The number formatting is tested without a world, while the
 * rest works on live objects in a fresh test world. Destruction takes effect at the end of a
 * frame, so those tests step the world before checking that an object is gone. Lookups by type
 * name depend on the names registered in SetUp.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/helpers/ExtensionMethod.h"
#include "core/helpers/ExtensityMethod.h"
#include "core/helpers/wSingleton.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

// Two types with no content, told apart by their registered names alone, since the lookups take a
// string.
struct Marker : Script {};
struct Other : Script {};

class ExtensityMethodTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterEngineTypes(TypeRegistry::Global());
        TypeRegistry::Global().Register<Marker>("Marker");
        TypeRegistry::Global().Register<Other>("Other");
    }
    static GameObject* Make(const char* name, GameObject* parent = nullptr) {
        GameObject* g = GameObject::Create(name);
        if (parent) g->transform()->SetParent(parent->transform(), false);
        return g;
    }
    TestWorld tw;
};

TEST(ExtensityMethodNumbers, ToSeparatedNumberGroupsDigitsLeftOfThePoint) {
    struct Case {
        const char* text;
        int count;
        const char* separator;
        const char* expected;
    };
    // Grouping counts from the point leftwards, so 1234567.891 becomes 1,234,567.891 with its
    // decimals untouched. A text with two points comes back unchanged, as it does for a count of
    // zero or less. A minus sign is not counted as a digit; otherwise -100 would turn into -,100.
    for (Case c : {Case{"1000", 3, ",", "1,000"},
                   Case{"1234567", 3, ",", "1,234,567"},
                   Case{"123", 3, ",", "123"},
                   Case{"", 3, ",", ""},
                   Case{"1234567.891", 3, ",", "1,234,567.891"},
                   Case{"1.2.3456", 3, ",", "1.2.3456"},
                   Case{"12345", 2, " ", "1 23 45"},
                   Case{"123456", 3, "'", "123'456"},
                   Case{"1000", 0, ",", "1000"},
                   Case{"1000", -2, ",", "1000"},
                   Case{"-1000", 3, ",", "-1,000"},
                   Case{"-100", 3, ",", "-100"}}) {
        EXPECT_EQ(ExtensityMethod::ToSeparatedNumber(c.text, c.count, c.separator), c.expected)
            << c.text << " by " << c.count;
    }
}

TEST_F(ExtensityMethodTest, LayerMaskBitsIncludeLayer31) {
    GameObject* g = Make("g");
    struct Case {
        int layer;
        int mask;
        bool in;
    };
    // Layer 31 is the sign bit, so INT_MIN holds that layer alone and INT_MAX holds every layer
    // but it. The mask -1 has all bits set, and 1 << 4 selects layer 4, which leaves layer 5 out.
    for (Case c : {Case{31, INT_MIN, true}, Case{31, INT_MAX, false}, Case{0, 1, true}, Case{5, -1, true},
                   Case{5, 1 << 4, false}}) {
        g->layer = c.layer;
        EXPECT_EQ(ExtensityMethod::IsInLayerMask(g, c.mask), c.in) << c.layer << " in " << c.mask;
    }
}

TEST_F(ExtensityMethodTest, ClearNullItemKeepsTheLiveInOrder) {
    std::vector<Ref<GameObject>> list;
    for (const char* name : {"a", "b", "c", "d", "e"}) list.emplace_back(Make(name));
    Destroy(list[1].get());
    Destroy(list[2].get());
    // This entry never pointed at anything, whereas b and c become null when the step destroys
    // them. Both kinds have to go, which takes the list from six entries to three.
    list.emplace_back(nullptr);
    tw.Step();
    ExtensityMethod::ClearNullItem(list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->name, "a");
    EXPECT_EQ(list[1]->name, "d");
    EXPECT_EQ(list[2]->name, "e");
}

TEST_F(ExtensityMethodTest, SortByNameBothWays) {
    std::vector<Ref<GameObject>> list;
    for (const char* name : {"bus", "crane", "apple"}) list.emplace_back(Make(name));
    // Captures the list by reference, so each call reports the order at that moment.
    auto names = [&] {
        std::string out;
        for (auto& g : list) out += g->name + " ";
        return out;
    };
    // The flag asks for descending order: false gives A to Z, true the reverse.
    ExtensityMethod::SortByName(list, false);
    EXPECT_EQ(names(), "apple bus crane ");
    ExtensityMethod::SortByName(list, true);
    EXPECT_EQ(names(), "crane bus apple ");
}

TEST_F(ExtensityMethodTest, PathsAndHierarchyTests) {
    GameObject* a = Make("a");
    GameObject* b = Make("b", a);
    GameObject* c = Make("c", b);
    GameObject* stranger = Make("stranger");
    EXPECT_EQ(ExtensityMethod::GetPath(c->transform(), true), "a/b/c");
    // Passing false leaves the topmost object's name out of the path, except when the path is that
    // object alone, as the next check shows.
    EXPECT_EQ(ExtensityMethod::GetPath(c->transform(), false), "b/c");
    EXPECT_EQ(ExtensityMethod::GetPath(a->transform(), false), "a");
    EXPECT_TRUE(ExtensionMethod::HasChildNode(a->transform(), c->transform()));
    // A transform counts as its own child node, so a caller that wants only true descendants has
    // to rule out equality itself.
    EXPECT_TRUE(ExtensionMethod::HasChildNode(a->transform(), a->transform()));
    EXPECT_FALSE(ExtensionMethod::HasChildNode(c->transform(), a->transform()));
    EXPECT_FALSE(ExtensionMethod::HasChildNode(a->transform(), stranger->transform()));
    EXPECT_FALSE(ExtensionMethod::HasChildNode(a->transform(), nullptr));

    ExtensityMethod::SetGameObjectLayer(a, 8, false);
    EXPECT_EQ(a->layer, 8);
    // Without the last argument set to true, only the object itself changes layer and its
    // descendants keep theirs.
    EXPECT_EQ(c->layer, 0);
    ExtensityMethod::SetGameObjectLayer(a, 9, true);
    EXPECT_EQ(c->layer, 9);
}

TEST_F(ExtensityMethodTest, ComponentsByTypeNameDepthFirstOwnObjectFirst) {
    GameObject* root = Make("root");
    root->AddComponent<Other>();
    root->AddComponent<Marker>();
    root->AddComponent<Marker>();  // one per object
    GameObject* hidden = Make("hidden", root);
    hidden->AddComponent<Marker>();
    Make("deep", hidden)->AddComponent<Marker>();
    Make("second", root)->AddComponent<Marker>();
    // This also takes deep out of the active hierarchy, although its own active flag is still on.
    hidden->SetActive(false);

    auto names = [](const std::vector<Component*>& found) {
        std::vector<std::string> out;
        for (Component* c : found) out.push_back(c->gameObject()->name);
        return out;
    };
    // The search is depth first, so deep comes before second even though second is a direct child
    // of the root.
    EXPECT_EQ(names(ExtensityMethod::GetComponentsInChildren(root, "Marker", true)),
              (std::vector<std::string>{"root", "hidden", "deep", "second"}));
    EXPECT_EQ(names(ExtensityMethod::GetComponentsInChildren(root, "Marker", false)),
              (std::vector<std::string>{"root", "second"}));
    // The object the search starts from gets no exception: being inactive, it is passed over as
    // well.
    EXPECT_EQ(ExtensityMethod::GetComponentInChildren(hidden, "Marker", false), nullptr);
    EXPECT_EQ(ExtensityMethod::GetComponentInChildren(hidden, "Marker", true)->gameObject(), hidden);
    EXPECT_TRUE(ExtensityMethod::GetComponentsInChildren(root, "Script", true).empty());  // exact names only

    EXPECT_TRUE(ExtensityMethod::GetComponentsInChildren(root, "", true).empty());
    EXPECT_EQ(ExtensityMethod::GetComponentInChildren(root, "", true), nullptr);
    // One error comes from each of the two lookups with an empty name. Searches that merely find
    // nothing log no error.
    EXPECT_EQ(tw.log().Count(LogLevel::Error), 2u);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "is NUll"));
}

TEST_F(ExtensityMethodTest, DestroyObjectAtTheEndOfTheFrameAndSaysWhenThereIsNone) {
    Ref<GameObject> g(Make("g"));
    ExtensityMethod::DestroyObject(g.get());
    // The object is still alive straight after the call, since it goes at the end of the frame;
    // the Ref makes both states visible.
    EXPECT_TRUE(g);
    tw.Step();
    EXPECT_FALSE(g);
    ExtensityMethod::DestroyObject(nullptr);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "Destroy Target Object is NULL"));
}

// Passes itself as the template argument, so that Instance yields a PanelStack pointer without a
// cast.
class PanelStack : public wSingleton<PanelStack> {};

TEST_F(ExtensityMethodTest, TheFirstSingletonStaysALaterOneRemovesItsObject) {
    PanelStack* first = Make("first")->AddComponent<PanelStack>();
    Ref<GameObject> second(Make("second"));
    // A second instance does not take over. Its whole object is removed, not just the component,
    // and the step below lets that happen.
    second->AddComponent<PanelStack>();
    EXPECT_EQ(PanelStack::Instance(), first);
    tw.Step();
    EXPECT_FALSE(second);
    // Once the instance is gone, Instance looks again and finds none; it never makes one.
    Destroy(first->gameObject());
    tw.Step();
    EXPECT_EQ(PanelStack::Instance(), nullptr);
    EXPECT_TRUE(FindObjectsOfType<PanelStack>().empty());
    // After the first instance is destroyed the place is free, so a newcomer is accepted and not
    // removed as a duplicate.
    PanelStack* later = Make("later")->AddComponent<PanelStack>();
    EXPECT_EQ(PanelStack::Instance(), later);
}

}  // namespace
