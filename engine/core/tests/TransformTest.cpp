/*
 * Checks how transforms combine poses through their parents, keep their links intact, and report
 * movement. The pose tests compare world values with hand-worked numbers, while the hierarchy
 * tests cover sibling order, path lookup, loops and replacement of an object's transform. Movement
 * is tested in two forms: a stamp that a reader compares with its last value, and a MoveWatch that
 * lists moved transforms until Take empties it. Both must notice changes made to an ancestor as
 * well as to the transform itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/MoveWatch.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

// Compares each axis within 1e-4, since rotations and inverse transforms leave small float errors
// that exact equality would reject.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// Adds nothing to Transform. It exists so that AddComponent is given a second transform type and
// has to replace the one already there.
struct Wide : Transform {};

TEST(Transform, WorldPoseComposesThroughParents) {
    TestWorld tw;
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetLocalPosition({10, 0, 0});
    parent->transform()->SetLocalEulerAngles({0, 90, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(parent->transform(), false);
    // The parent's scale applies first, then its rotation, then its position: (0,0,1) becomes
    // (0,0,2), turns to (2,0,0), and ends at (12,0,0).
    child->transform()->SetLocalPosition({0, 0, 1});

    ExpectNear(child->transform()->position(), {12, 0, 0});  // forward turned to +x, scaled by 2
    // A direction takes the rotation but not the scale, so its length stays 1.
    ExpectNear(child->transform()->forward(), {1, 0, 0});
    ExpectNear(parent->transform()->InverseTransformPoint({12, 0, 0}), {0, 0, 1});

    // Keeping the world pose across a re-parent.
    child->transform()->SetParent(nullptr, true);
    ExpectNear(child->transform()->position(), {12, 0, 0});
    // With no parent left, the child has to carry the inherited factor of 2 itself.
    ExpectNear(child->transform()->lossyScale(), {2, 2, 2});

    // Moving the parent moves what hangs under it.
    child->transform()->SetParent(parent->transform(), true);
    // The parent keeps its rotation and scale, so the child stays (2,0,0) away from it and lands
    // at (2,5,0).
    parent->transform()->SetPosition({0, 5, 0});
    ExpectNear(child->transform()->position(), {2, 5, 0});
}

TEST(Transform, SiblingOrderFindAndCycles) {
    TestWorld tw;
    GameObject* root = GameObject::Create("root");
    for (const char* n : {"a", "b", "c"}) GameObject::Create(n)->transform()->SetParent(root->transform());
    Transform* c = root->transform()->Find("c");
    ASSERT_NE(c, nullptr);
    // The children were added in the order a, b, c, so this moves c from index 2 to index 0.
    c->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0), c);
    EXPECT_EQ(c->GetSiblingIndex(), 0);
    GameObject::Create("deep")->transform()->SetParent(c);
    EXPECT_NE(root->transform()->Find("c/deep"), nullptr);
    EXPECT_EQ(root->transform()->Find("c/none"), nullptr);

    // The call is refused as a whole: root keeps its null parent and an error is logged.
    root->transform()->SetParent(c);  // would make a loop
    EXPECT_EQ(root->transform()->parent(), nullptr);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "descendant"));
}

TEST(Transform, ReplacingTheTransformKeepsPoseAndChildren) {
    TestWorld tw;
    GameObject* parent = GameObject::Create("parent");
    GameObject* g = GameObject::Create("g");
    g->transform()->SetParent(parent->transform());
    g->transform()->SetLocalPosition({1, 2, 3});
    GameObject* kid = GameObject::Create("kid");
    kid->transform()->SetParent(g->transform());
    // An object has exactly one transform, so this replaces it and the component count stays 1.
    // The new one takes over the local pose and the links in both directions: the kid's parent and
    // the parent's child entry.
    Wide* wide = g->AddComponent<Wide>();
    EXPECT_EQ(g->transform(), wide);
    EXPECT_EQ(g->componentCount(), 1u);
    ExpectNear(wide->localPosition(), {1, 2, 3});
    EXPECT_EQ(kid->transform()->parent(), wide);
    EXPECT_EQ(parent->transform()->GetChild(0), wide);
}

TEST(Transform, ChangeStampMovesWithEveryWorldPoseChangeAndOnlyThen) {
    TestWorld tw;
    Transform* grand = GameObject::Create("grand")->transform();
    Transform* parent = GameObject::Create("parent")->transform();
    Transform* child = GameObject::Create("child")->transform();
    Transform* other = GameObject::Create("other")->transform();
    parent->SetParent(grand, false);
    child->SetParent(parent, false);

    // The baseline for the comparisons. Frames that move nothing must leave it as it is.
    unsigned long long seen = child->changeStamp();
    tw.Step(3);
    EXPECT_EQ(child->changeStamp(), seen) << "nothing moved";

    // Each change below must show, however the pose was read in between (rotation() alone
    // does not bring the matrix up to date).
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"own position", [&] { child->SetLocalPosition({1, 0, 0}); }},
        {"grandparent rotation", [&] { grand->SetLocalEulerAngles({0, 30, 0}); }},
        {"grandparent again, pose read only through rotation()",
         [&] {
             (void)child->rotation();
             // Comes after a read of rotation() alone. A change that was skipped because the
             // matrix was already out of date would be missed here.
             grand->SetLocalPosition({0, 2, 0});
         }},
        {"two changes before a read", [&] {
             parent->SetLocalScale({2, 2, 2});
             grand->SetLocalPosition({0, 3, 0});
         }},
        {"new parent", [&] { child->SetParent(other, true); }},
        {"new parent moves", [&] { other->SetLocalPosition({5, 0, 0}); }},
    };
    // The entries build on each other: moving other counts only because the entry before made it
    // the parent. The stamp is compared for difference, so nothing here relies on it growing. The
    // second read shows that reading does not advance it.
    for (const auto& [what, change] : changes) {
        change();
        unsigned long long now = child->changeStamp();
        EXPECT_NE(now, seen) << what;
        seen = now;
        EXPECT_EQ(child->changeStamp(), seen) << what << ": a second read without a change";
    }
    grand->SetLocalPosition({0, 9, 0});  // no longer an ancestor
    EXPECT_EQ(child->changeStamp(), seen);
}

TEST(Transform, AWatchHearsEachMoveOnceUntilTakenAndForgetsTheDestroyed) {
    TestWorld tw;
    MoveWatch watch;
    Transform* parent = GameObject::Create("parent")->transform();
    Transform* child = GameObject::Create("child")->transform();
    Transform* quiet = GameObject::Create("quiet")->transform();
    child->SetParent(parent, false);
    using List = std::vector<Transform*>;

    child->Watch(watch);
    // Watching twice raises the count but does not list the transform twice, as the single entry
    // below shows.
    child->Watch(watch);  // a second watcher on the same object
    EXPECT_EQ(watch.Take(), (List{child})) << "a new watch lists the transform at once";
    EXPECT_TRUE(watch.Take().empty());

    // Moves that don't touch the watched pose aren't heard; each move after a Take() is.
    quiet->SetLocalPosition({1, 0, 0});
    EXPECT_TRUE(watch.Take().empty());
    const std::vector<std::pair<const char*, std::function<void()>>> moves = {
        {"own position, twice", [&] { child->SetLocalPosition({1, 0, 0}); child->SetLocalPosition({2, 0, 0}); }},
        {"parent rotation", [&] { parent->SetLocalEulerAngles({0, 30, 0}); }},
        {"parent again, nothing read in between", [&] { parent->SetLocalPosition({0, 2, 0}); }},
        {"new parent", [&] { child->SetParent(quiet, true); }},
        {"new parent moves", [&] { quiet->SetLocalPosition({5, 0, 0}); }},
    };
    // Taking after each move re-arms the watch. The double move in the first entry still yields
    // one listing, and the third move must be heard although no pose was read since the second.
    for (const auto& [what, move] : moves) {
        move();
        EXPECT_EQ(watch.Take(), (List{child})) << what;
    }

    // Watching is counted; the last to let go ends it.
    child->Unwatch();
    // Two Watch calls were made and one has been undone, so this move is still heard. The second
    // Unwatch below ends the watch.
    child->SetLocalPosition({3, 0, 0});
    EXPECT_EQ(watch.Take(), (List{child}));
    child->Unwatch();
    child->SetLocalPosition({4, 0, 0});
    EXPECT_TRUE(watch.Take().empty());

    // A transform destroyed while listed leaves the list; a replaced transform hands its watch on.
    child->Watch(watch);
    (void)watch.Take();
    child->SetLocalPosition({5, 0, 0});
    // Fetched before the replacement, because child no longer is the object's transform after
    // AddComponent<Wide>. The entry pending from the move above must then name the new transform.
    GameObject* wide = child->gameObject();
    wide->AddComponent<Wide>();
    EXPECT_EQ(watch.Take(), (List{wide->transform()}));
    wide->transform()->SetLocalPosition({6, 0, 0});
    EXPECT_EQ(watch.Take(), (List{wide->transform()}));
    wide->transform()->SetLocalPosition({7, 0, 0});
    // Destroyed while its move is still waiting in the list. Take must not hand out a pointer to
    // it.
    DestroyImmediate(wide);
    EXPECT_TRUE(watch.Take().empty());
}

}  // namespace
