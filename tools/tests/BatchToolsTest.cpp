/*
 * Checks the batch, selection and placement tools on small hierarchies built in code, with no
 * assets loaded from disk. The fixture registers the types and holds the test world, whose log the
 * tests search for expected errors and warnings. The editing tools are called directly and their
 * results compared by object name, order or transform; the placement tools are stepped through
 * frames instead. Several tests reuse one object for successive checks, so the order of their
 * statements matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/RegisterEngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/RectTransform.h"
#include "game/RegisterGameTypes.h"
#include "kits/KitTypes.h"
#include "tools/batch/MaterialReplace.h"
#include "tools/batch/SceneObjectPrefabList.h"
#include "tools/batch/SearchLocalTransform.h"
#include "tools/placement/RectTransformInfoViewer.h"
#include "tools/placement/TransformAdjustRandom.h"
#include "tools/placement/TransformCenterPositionTrack.h"
#include "tools/placement/TransformTrack.h"
#include "tools/selection/SelectorMeshFilterCondition.h"
#include "tools/selection/SelectorRendererCondition.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

class BatchTools : public ::testing::Test {
protected:
    // The world is a member and is therefore built before this body runs. The registry is global
    // and outlives the fixture, so the same types are registered again for each test.
    BatchTools() {
        auto& types = engine::TypeRegistry::Global();
        engine::RegisterEngineTypes(types);
        kits::RegisterKitTypes(types);
        RegisterGameTypes(types);
    }
    // A null parent leaves the object at the top of the scene. Passing false to SetParent keeps
    // the local placement, so a child starts at its parent's origin.
    static GameObject* Under(GameObject* parent, const char* name) {
        GameObject* g = GameObject::Create(name);
        if (parent) g->transform()->SetParent(parent->transform(), false);
        return g;
    }
    // The mesh gets no geometry, as the conditions under test look at its name and sub-mesh count.
    static std::shared_ptr<engine::Mesh> MeshOf(const char* name, int subMeshes) {
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->name = name;
        mesh->SetSubMeshCount(subMeshes);
        return mesh;
    }
    // An empty reference becomes "-" instead of being skipped, so a comparison also shows where a
    // list has holes.
    template <class T>
    static std::vector<std::string> Names(const std::vector<engine::Ref<T>>& list) {
        std::vector<std::string> names;
        for (const auto& r : list) {
            // The choice has to be made at compile time: a GameObject is named directly, while a
            // component is named through its object, and the unused branch need not compile for
            // the other type.
            if constexpr (std::is_same_v<T, GameObject>)
                names.push_back(r ? r->name : "-");
            else
                names.push_back(r ? r->gameObject()->name : "-");
        }
        return names;
    }
    engine::TestWorld tw;
};

using Names_ = std::vector<std::string>;

// Sub-mesh and material-slot counts, mesh-name words and material textures, each over a fixed
// row of results.
TEST_F(BatchTools, CountsWordsAndTexturesNarrowTheSelection) {
    GameObject* row = Under(nullptr, "Row");
    auto grass = std::make_shared<engine::Texture2D>(2, 2);
    auto painted = std::make_shared<engine::Material>();
    painted->SetMainTexture(grass);
    auto plain = std::make_shared<engine::Material>("Unlit");
    // WallA has two sub-meshes with painted and plain, WallB has two with plain and an empty slot,
    // and Floor has one with painted. Each condition below can thus be told apart by which of the
    // three names remain.
    const std::vector<std::tuple<const char*, int, std::vector<std::shared_ptr<engine::Material>>>> parts = {
        {"WallA", 2, {painted, plain}}, {"WallB", 2, {plain, nullptr}}, {"Floor", 1, {painted}}};
    for (const auto& [name, subMeshes, slots] : parts) {
        GameObject* g = Under(row, name);
        g->AddComponent<engine::MeshFilter>()->sharedMesh = MeshOf(name, subMeshes);
        g->AddComponent<engine::MeshRenderer>()->sharedMaterials = slots;
    }
    struct Case {
        const char* what;
        std::function<void(SelectorMeshFilterCondition&)> filter;  // set: the mesh filter kind is tested
        std::function<void(SelectorRendererCondition&)> renderer;
        // Names in the order of the row's children; the comparison is sensitive to order.
        Names_ kept;
    };
    using F = SelectorMeshFilterCondition&;
    using R = SelectorRendererCondition&;
    const std::vector<Case> cases = {
        {"both sub-mesh flags: no test",
         [](F f) { f.requireSingleSubMesh = f.requireMultiSubMesh = true; },
         {},
         {"WallA", "WallB", "Floor"}},
        {"single sub-mesh", [](F f) { f.requireSingleSubMesh = true; }, {}, {"Floor"}},
        {"several sub-meshes", [](F f) { f.requireMultiSubMesh = true; }, {}, {"WallA", "WallB"}},
        {"mesh words are case-sensitive",
         [](F f) {
             // Neither word may exclude anything: "wall" differs in case from WallA and WallB, and
             // an empty word, which is found in every string, has to be ignored or it would empty
             // the result.
             f.selfExceptWords = {"wall", ""};
         },
         {},
         {"WallA", "WallB", "Floor"}},
        {"expected mesh word",
         [](F f) {
             // One matching word is enough: "B" finds WallB and "Fl" finds Floor, while WallA
             // contains neither.
             f.selfExpectWords = {"B", "Fl"};
         },
         {},
         {"WallB", "Floor"}},
        {"one material slot", {}, [](R r) { r.requireSingleMatetrial = true; }, {"Floor"}},
        {"an empty slot matches an empty entry", {}, [](R r) { r.expectMaterials = {nullptr}; }, {"WallB"}},
        {"except a texture", {}, [&](R r) { r.exceptTextures = {grass}; }, {"WallB"}},
        {"another texture property",
         {},
         [](R r) {
             // The materials were given a main texture and nothing under this name, so the empty
             // expected texture matches all three objects. Under the main texture the result would
             // depend on grass.
             r.texturePropertyName = "_BumpMap";
             r.expectTextures = {nullptr};
         },
         {"WallA", "WallB", "Floor"}},
        {"by shader", {}, [](R r) { r.expectShaders = {"Unlit"}; }, {"WallA", "WallB"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new tool for each case keeps the settings of one condition from reaching the next.
        GameObject* tool = GameObject::Create("Tool");
        SelectorCondition* condition = nullptr;
        if (c.filter) {
            auto* f = tool->AddComponent<SelectorMeshFilterCondition>();
            c.filter(*f);
            condition = f;
        } else {
            auto* r = tool->AddComponent<SelectorRendererCondition>();
            c.renderer(*r);
            condition = r;
        }
        // The test adds no selector itself; it relies on one coming with the condition component.
        SceneObjectSelector* selector = tool->GetComponent<SceneObjectSelector>();
        selector->roots = {row->transform()};
        condition->Reset();  // sets the selector's type
        // Has to follow Reset, which sets the kind of object that the renewed search collects. The
        // results are then narrowed by the condition configured above.
        condition->CullResultWithResearch();
        EXPECT_EQ(Names(selector->results), c.kept);
    }
}

TEST_F(BatchTools, SelectorHelpers) {
    // The expected number is the position of the colon before a trailing count, or -1. In "A:1:2"
    // the last colon counts, at 3; a sign and surrounding spaces are accepted, but "1a" or nothing
    // after the colon is not a count.
    for (auto [text, at] : std::vector<std::pair<const char*, int>>{
             {"Box:12", 3}, {"Box:1a", -1}, {"A:1:2", 3}, {"Box:", -1}, {"Row: -4 ", 3}, {"Box", -1}})
        EXPECT_EQ(SceneObjectSelector::indexOfCountId(text), at) << text;

    GameObject* row = GameObject::Create("Row:3");
    GameObject* first = Under(row, "first");
    GameObject* last = Under(row, "last");
    GameObject* deep = Under(last, "deep");
    // The old count of 3 is replaced, not appended to. The new one is 2 because direct children
    // are counted, and deep lies one level further down.
    SceneObjectSelector::RenameWithChildCount(row);
    EXPECT_EQ(row->name, "Row:2");
    // A positive number picks the last child, zero or a negative one the first; its size does not
    // matter, as 3 is more than the row has children. An object without children gives null.
    EXPECT_EQ(SceneObjectSelector::FirstOrLastChildren(row->transform(), 3), last);
    EXPECT_EQ(SceneObjectSelector::FirstOrLastChildren(row->transform(), 0), first);
    EXPECT_EQ(SceneObjectSelector::FirstOrLastChildren(row->transform(), -2), first);
    EXPECT_EQ(SceneObjectSelector::FirstOrLastChildren(deep->transform(), 1), nullptr);

    using Refs = std::vector<engine::Ref<GameObject>>;
    Refs list = {first, last, first, deep, last, nullptr};
    SelectorCondition::CullDuplicateItems(list);
    // The last occurrence of a repeated item survives: first is kept from index 2 and last from
    // index 4, with deep between them. Keeping the earliest ones would give first, last, deep. The
    // null entry goes too.
    EXPECT_EQ(Names(list), (Names_{"first", "deep", "last"}));

    // The row is the ancestor that both share, though they lie at different depths; objects in
    // separate trees have none.
    EXPECT_EQ(SceneObjectSelector::GetRootParent(first->transform(), deep->transform()), row->transform());
    GameObject* stray = GameObject::Create("stray");
    EXPECT_EQ(SceneObjectSelector::GetRootParent(first->transform(), stray->transform()), nullptr);
    EXPECT_TRUE(SceneObjectSelector::IsParentContain({last->transform()}, deep->transform()));
    EXPECT_FALSE(SceneObjectSelector::IsParentContain({first->transform()}, deep->transform()));

    using Kind = SceneObjectSelector::AssetType;
    // The enum form returns the bare filter, while the form taking a type name ends in a space.
    // The name form also drops the "engine." prefix and turns GameObject into Template.
    EXPECT_EQ(SceneObjectSelector::GetFilterStr(Kind::all), "t:object");
    EXPECT_EQ(SceneObjectSelector::GetFilterStr(Kind::Material), "t:Material");
    EXPECT_EQ(SceneObjectSelector::GetFilterStr("engine.Material"), "t:Material ");
    EXPECT_EQ(SceneObjectSelector::GetFilterStr("engine.Script"), "t:Script ");
    EXPECT_EQ(SceneObjectSelector::GetFilterStr("engine.GameObject"), "t:Template ");
    EXPECT_EQ(SceneObjectSelector::GetFilterStr("ParkArea"), "t:ParkArea ");
    EXPECT_TRUE(SceneObjectSelector::IsSubAssetType(Kind::AnimationClip));
    EXPECT_FALSE(SceneObjectSelector::IsSubAssetType(Kind::Texture));
    EXPECT_TRUE(SceneObjectSelector::IsSubAssetType("engine.Sprite"));
    EXPECT_FALSE(SceneObjectSelector::IsSubAssetType("engine.ParkArea"));
    // A type name that matches no asset kind is answered with a plain false, and the log is where
    // the mismatch shows.
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Warning, "is no asset kind"));
}

TEST_F(BatchTools, TemplateListDropsRepeatsAndReportsNameClashes) {
    // Templates parsed from an empty object are enough here, since the list works with their
    // identity and name.
    auto rock = engine::Template::FromJson(engine::Json::object(), "Rock");
    auto box = engine::Template::FromJson(engine::Json::object(), "Box");
    auto tree = engine::Template::FromJson(engine::Json::object(), "Tree");
    auto otherTree = engine::Template::FromJson(engine::Json::object(), "Tree");
    auto* list = GameObject::Create("Props")->AddComponent<SceneObjectPrefabList>();
    list->prefabs = {rock, box, nullptr, rock};
    list->SortPrefabList();
    EXPECT_EQ(list->prefabs, (std::vector<std::shared_ptr<engine::Template>>{box, rock}));
    // Four entries shrink to two, yet one error is logged: the repeated rock is reported, the null
    // entry is dropped silently.
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "Props Remove conflict element item :Rock"));

    // Two different templates sharing a name are no repeat, so both stay and keep their relative
    // order. The clash is reported with the positions after sorting, where Box is 0 and the trees
    // are 1 and 2.
    list->prefabs = {tree, box, otherTree};
    list->SortPrefabList();
    EXPECT_EQ(list->prefabs, (std::vector<std::shared_ptr<engine::Template>>{box, tree, otherTree}));
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error,
                                  "PropsError name Conflict with element index 1 and 2 : Tree"));
    // With two templates of one name the later in the list is returned. The lookup is
    // case-sensitive, so "tree" finds nothing.
    EXPECT_EQ(list->GetPrefab("Tree"), otherTree);
    EXPECT_EQ(list->GetPrefab("tree"), nullptr);
}

TEST_F(BatchTools, ReplacementTakesThePlaceOfTheSource) {
    GameObject* yard = GameObject::Create("Yard");
    Under(yard, "First");
    // The source is the middle of three children, so a replacement merely appended to the yard
    // would show up as a wrong sibling index.
    GameObject* source = Under(yard, "Lamp (2)");
    Under(yard, "Last");
    source->transform()->SetLocalPosition(Vector3(1, 2, 3));
    source->transform()->SetLocalEulerAngles(Vector3(0, 90, 0));
    source->transform()->SetLocalScale(Vector3(2, 2, 2));
    struct Case {
        bool usePrefabName, ignoreLocalScale;
        const char* name;
        Vector3 scale;
    };
    // The first case takes both name and scale from the source, giving "Lamp (2)" and 2; the
    // second sets both flags, so the target keeps its own name and its scale of 3. Position and
    // rotation follow the source in both.
    for (const Case& c :
         {Case{false, false, "Lamp (2)", Vector3(2, 2, 2)}, Case{true, true, "LampNew", Vector3(3, 3, 3)}}) {
        GameObject* target = GameObject::Create("LampNew");
        target->transform()->SetLocalScale(Vector3(3, 3, 3));
        SceneObjectPrefabReplace::CopyTransformInfo(source->transform(), target->transform(), c.usePrefabName,
                                                    c.ignoreLocalScale);
        EXPECT_EQ(target->name, c.name);
        EXPECT_EQ(target->transform()->parent(), yard->transform());
        EXPECT_EQ(target->transform()->localPosition(), Vector3(1, 2, 3));
        // Compared with a tolerance because rounding can creep in when the angle is read back from
        // the rotation.
        EXPECT_NEAR(target->transform()->localEulerAngles().y, 90.0f, 1e-3);
        EXPECT_EQ(target->transform()->localScale(), c.scale);
        EXPECT_EQ(target->transform()->GetSiblingIndex(), 1);
        // Removed at once, so that the second case again starts with the yard's three children and
        // the index of 1 means the same.
        engine::DestroyImmediate(target);
    }

    // UI rectangles take the source's anchors, offsets and pivot.
    GameObject* panel = GameObject::Create("Panel");
    panel->AddComponent<engine::RectTransform>()->SetSizeDelta(Vector2(200, 100));
    GameObject* button = Under(panel, "Button");
    auto* from = button->AddComponent<engine::RectTransform>();
    // The values differ from those of a plain centred rectangle, so the checks below cannot pass
    // on a target left untouched.
    from->SetAnchorMin(Vector2(0, 0));
    from->SetAnchorMax(Vector2(1, 0));
    from->SetPivot(Vector2(0, 1));
    from->SetSizeDelta(Vector2(-20, 30));
    from->SetAnchoredPosition(Vector2(5, 40));
    auto* to = GameObject::Create("NewButton")->AddComponent<engine::RectTransform>();
    SceneObjectPrefabReplace::CopyTransformInfo(from, to, true, false);
    EXPECT_EQ(to->parent(), panel->transform());
    EXPECT_EQ(to->anchorMax(), Vector2(1, 0));
    EXPECT_EQ(to->pivot(), Vector2(0, 1));
    EXPECT_EQ(to->sizeDelta(), Vector2(-20, 30));
    EXPECT_EQ(to->anchoredPosition(), Vector2(5, 40));
}

TEST_F(BatchTools, ReferencesFollowRewrittenPathsOrStayPut) {
    GameObject* original = GameObject::Create("Original");
    // The door has the same path below Original as inside has below Copy, which is what lets a
    // reference into one tree be found again in the other.
    GameObject* door = Under(Under(original, "Body"), "Door_L");
    GameObject* copy = GameObject::Create("Copy");
    GameObject* body = Under(copy, "Body");
    GameObject* inside = Under(body, "Door_L");
    GameObject* right = Under(body, "Door_R");
    auto* tool = copy->AddComponent<SearchLocalTransform>();

    // The path leaves out the starting object's own name. An object outside that tree, the
    // starting object itself and null all give an empty path.
    EXPECT_EQ(SearchLocalTransform::GetChildPath(copy->transform(), inside->transform()), "Body/Door_L");
    EXPECT_EQ(SearchLocalTransform::GetChildPath(copy->transform(), door->transform()), "");
    EXPECT_EQ(SearchLocalTransform::GetChildPath(copy->transform(), copy->transform()), "");
    EXPECT_EQ(SearchLocalTransform::GetChildPath(copy->transform(), nullptr), "");

    // A reference already below the tool, and one re-pointed with a renamed part.
    tool->targetList = {inside->transform(), door->transform()};
    tool->childPathList = {"Body/Door_L", "Body/Door_L"};
    // Old and new strings pair up by index. The second pair has an empty old string and must be
    // skipped, or "never" would get into the paths.
    tool->oldStrings = {"_L", ""};
    tool->newStrings = {"_R", "never"};
    tool->SearchLocal();
    // The first reference already lies below the tool, so it and its path are left alone despite
    // the "_L" in it. The second path becomes Body/Door_R, which exists below the copy, so the
    // reference moves from Original's door to that object.
    EXPECT_EQ(Names(tool->targetList), (Names_{"Door_L", "Door_R"}));
    EXPECT_EQ(tool->targetList[1].get(), right->transform());
    EXPECT_EQ(tool->childPathList, (Names_{"Body/Door_L", "Body/Door_R"}));

    // Not found: the reference and its stored path stay as they were.
    tool->targetList = {door->transform()};
    // The replacement still applies, so Frame/Door_R is searched for and named in the error, but
    // the list keeps the unreplaced path because the search failed.
    tool->childPathList = {"Frame/Door_L"};
    tool->SearchLocal();
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "Copy Can not find Frame/Door_R"));
    EXPECT_EQ(tool->targetList[0].get(), door->transform());
    EXPECT_EQ(tool->childPathList, (Names_{"Frame/Door_L"}));

    // One target against no paths: lists of unequal length are reported and the reference is left
    // as it was.
    tool->childPathList.clear();
    tool->SearchLocal();
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "Error Path List Count"));
    EXPECT_EQ(tool->targetList[0].get(), door->transform());
}

// The placement tools that act in play: a random turn once at start, the centre and the copied
// placement every frame, the rectangle read-out every frame.
TEST_F(BatchTools, PlayTimePlacement) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    b->transform()->SetPosition(Vector3(4, 0, 0));
    GameObject* centre = GameObject::Create("Centre");
    auto* track = centre->AddComponent<TransformCenterPositionTrack>();
    track->Reset();
    // Called by hand before any frame runs. An average over no items has no value, so the position
    // must not be written.
    track->TrackCenterPosition();  // no items: the centre stays
    EXPECT_EQ(centre->transform()->position(), Vector3(0, 0, 0));
    track->itemList = {a->transform(), b->transform()};
    GameObject* follower = GameObject::Create("Follower");
    auto* copy = follower->AddComponent<TransformTrack>();
    copy->Reset();
    copy->targetTrackPositionTransform = b->transform();
    // The flag is a factor for each axis: B at x 4 puts the follower at -4, while y and z are
    // copied unchanged.
    copy->trackPositionFlag = Vector3(-1, 1, 1);
    auto* random = GameObject::Create("Random")->AddComponent<TransformAdjustRandom>();
    random->targetCaculation = TransformAdjustCalculation::SetValue;
    // Start and end are the same on y, so that axis must come out as exactly 5, while x may land
    // anywhere from -1 to 1.
    random->randomStartValue = Vector3(-1, 5, 0);
    random->randomEndValue = Vector3(1, 5, 0);
    // The first step covers both the start, when the random value is drawn, and a frame's update,
    // so all three tools can be checked after it. The centre is the mean of 0 and 4, which is 2.
    tw.Step();
    EXPECT_EQ(centre->transform()->position(), Vector3(2, 0, 0));
    EXPECT_EQ(follower->transform()->position(), Vector3(-4, 0, 0));
    const Vector3 drawn = random->transform()->localPosition();
    EXPECT_GE(drawn.x, -1.0f);
    EXPECT_LE(drawn.x, 1.0f);
    EXPECT_EQ(drawn.y, 5.0f);

    // Moving B shows which tools keep working: the centre goes to (4, 1, 0) and the follower to
    // (-8, 2, 0), but the random object has to stay where it was.
    b->transform()->SetPosition(Vector3(8, 2, 0));
    tw.Step();
    EXPECT_EQ(centre->transform()->position(), Vector3(4, 1, 0));
    EXPECT_EQ(follower->transform()->position(), Vector3(-8, 2, 0));
    EXPECT_EQ(random->transform()->localPosition(), drawn);  // drawn once only

    // Centred in its parent: the pivot sits half way; at the parent's left edge: 0.
    GameObject* panel = GameObject::Create("Panel");
    panel->AddComponent<engine::RectTransform>()->SetSizeDelta(Vector2(300, 100));
    GameObject* item = Under(panel, "Item");
    auto* rect = item->AddComponent<engine::RectTransform>();
    auto* viewer = item->AddComponent<RectTransformInfoViewer>();
    viewer->Reset();
    tw.Step();
    EXPECT_EQ(viewer->valueInfo.inParentAnchor, Vector2(0.5f, 0.5f));
    EXPECT_EQ(viewer->valueInfo.rectSize, Vector2(100, 100));
    // The panel is 300 wide, so moving the pivot 150 to the left of the middle puts it on the left
    // edge.
    rect->SetAnchoredPosition(Vector2(-150, 0));
    tw.Step();
    EXPECT_NEAR(viewer->valueInfo.inParentAnchor.x, 0.0f, 1e-6);
    EXPECT_FLOAT_EQ(RectTransformInfoViewer::CaculateAnchorPosition(10, 0, 0, 1, 0.5f), 0.5f);
    // The panel has no parent rectangle to be measured against, and the middle is the expected
    // answer then.
    EXPECT_EQ(RectTransformInfoViewer::CaculateInParentAnchor(panel->GetComponent<engine::RectTransform>()),
              Vector2(0.5f, 0.5f));
    // A null rectangle is reported in the log and the call returns normally.
    RectTransformInfoViewer::SetToParentAnchorBothAxis(nullptr, Vector2(0, 0));
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "SetToParentAnchorByAxis Null targetRect value"));
}

}  // namespace
