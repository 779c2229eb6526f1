/*
 * Builds small trees of mission nodes and checks which nodes start and complete, and in what
 * order. Recording nodes write a mark to one shared list before and after each base call, so the
 * list shows both the sequence and the nesting. A test makes its nodes and their settings, calls
 * Initialise() to run a frame and empty the list, then starts or completes a node. Sibling order
 * is the order of creation, and jumps go by it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/RegisterEngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "levels/LevelsTypes.h"
#include "levels/nodes/MissionNode.h"

using engine::GameObject;
using engine::LogLevel;
using JumpType = MissionNode::JumpType;

namespace {

// Shared by every recording node in the file, so it has to be emptied between tests and between
// cases.
std::vector<std::string> events;

// Notes when its start and completion begin and when they return.
class RecordingNode : public MissionNode {
public:
    // Whatever the base call sets off before it returns lands between the two marks, which is what
    // lets a test see nesting and not just order.
    void MissionStart() override {
        events.push_back("start " + nodeName);
        MissionNode::MissionStart();
        events.push_back("/start " + nodeName);
    }
    void MissionComplete() override {
        events.push_back("complete " + nodeName);
        MissionNode::MissionComplete();
        events.push_back("/complete " + nodeName);
    }
    static void Describe(engine::TypeBuilder<RecordingNode>& t) { t.Base<MissionNode>(); }
};

// Only the begin marks, for the cases that are about which nodes run.
std::vector<std::string> Begins() {
    std::vector<std::string> out;
    // A leading slash marks a return. Each entry starts with a word or a slash, so reading the
    // first character is fine.
    for (const std::string& e : events)
        if (e[0] != '/') out.push_back(e);
    return out;
}

// The members are public because the case lambdas reach them through a MissionGraph reference, and
// protected access from a derived test class would not allow that.
class MissionGraph : public ::testing::Test {
public:
    void SetUp() override {
        engine::RegisterEngineTypes(engine::TypeRegistry::Global());
        RegisterLevelsTypes(engine::TypeRegistry::Global());
        engine::TypeRegistry::Global().Register<RecordingNode>("RecordingNode");
        events.clear();
        level = GameObject::Create("Level");
    }
    // A node under `parent` (the level when null); names are unique per test.
    RecordingNode* Node(const std::string& name, GameObject* parent = nullptr) {
        GameObject* g = GameObject::Create(name);
        // The object is put under its parent before the node is added. It becomes the last child,
        // so the order of the Node and Plain calls sets the indices that JumpTo counts.
        g->transform()->SetParent((parent ? parent : level)->transform(), false);
        RecordingNode* node = g->AddComponent<RecordingNode>();
        // The map only points at nodes; the scene objects own them. The pointers are stale once
        // the level is destroyed.
        nodes[name] = node;
        return node;
    }
    // Makes a child that takes up a sibling index but has no node, for the cases where a jump or a
    // parent lands on one.
    GameObject* Plain(const std::string& name, GameObject* parent = nullptr) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetParent((parent ? parent : level)->transform(), false);
        return g;
    }
    // Call it after the settings are made: the frame lets the nodes start up, and anything
    // recorded up to then is dropped, so that the list holds only what the test causes.
    void Initialise() {
        tw.Step();
        events.clear();
    }
    engine::TestWorld tw;
    GameObject* level = nullptr;
    std::map<std::string, RecordingNode*> nodes;
};

using Events = std::vector<std::string>;

TEST_F(MissionGraph, JumpsAndParentsStartTheRightNodes) {
    // One tree and one action each. The nodes are made inside build, so act can find them only
    // afterwards, by name.
    struct Case {
        const char* what;
        std::function<void(MissionGraph&)> build;  // makes the nodes
        std::function<void(MissionGraph&)> act;
        Events begins;
    };
    // Only the name is captured, because the node does not exist yet when the table is written. It
    // is looked up when the action runs.
    auto start = [](const char* n) { return [n](MissionGraph& g) { g.nodes[n]->MissionStart(); }; };
    auto complete = [](const char* n) { return [n](MissionGraph& g) { g.nodes[n]->MissionComplete(); }; };
    const std::vector<Case> cases = {
        {"NEXT from the last child starts nothing",
         [](MissionGraph& g) {
             // No jump type is set here, so these nodes use the default, NEXT.
             g.Node("a");
             g.Node("b");
         },
         complete("b"),
         {"complete b"}},
        {"NEXT starts the next sibling",
         [](MissionGraph& g) {
             g.Node("a");
             g.Node("b");
         },
         complete("a"),
         {"complete a", "start b"}},
        {"BACK from the first child starts nothing",
         [](MissionGraph& g) {
             g.Node("a")->jumpType = JumpType::BACK;
             g.Node("b");
         },
         complete("a"),
         {"complete a"}},
        {"BACK starts the previous sibling",
         [](MissionGraph& g) {
             g.Node("a");
             g.Node("b")->jumpType = JumpType::BACK;
         },
         complete("b"),
         {"complete b", "start a"}},
        {"JUMP to the child count starts nothing",
         [](MissionGraph& g) {
             g.Node("a");
             auto* b = g.Node("b");
             b->jumpType = JumpType::JUMP;
             // The two children have indices 0 and 1, so 2 is the first index out of range.
             b->JumpTo = 2;
         },
         complete("b"),
         {"complete b"}},
        {"JUMP to a negative index starts nothing",
         [](MissionGraph& g) {
             auto* a = g.Node("a");
             a->jumpType = JumpType::JUMP;
             a->JumpTo = -1;
             g.Node("b");
         },
         complete("a"),
         {"complete a"}},
        {"JUMP to the last valid index",
         [](MissionGraph& g) {
             auto* a = g.Node("a");
             a->jumpType = JumpType::JUMP;
             // Counted from 0: a is 0, b is 1 and c is 2, so b is passed over.
             a->JumpTo = 2;
             g.Node("b");
             g.Node("c");
         },
         complete("a"),
         {"complete a", "start c"}},
        {"a sibling without a node ends the chain",
         [](MissionGraph& g) {
             g.Node("a");
             // The plain object is the next sibling. The jump does not look past it, so c is not
             // started.
             g.Plain("plain");
             g.Node("c");
         },
         complete("a"),
         {"complete a"}},
        {"a parent without children starts nothing and stays active",
         [](MissionGraph& g) {
             g.Node("p")->isParent = true;
             g.Node("q");
         },
         start("p"),
         {"start p"}},
        {"a parent starts only its first child",
         [](MissionGraph& g) {
             auto* p = g.Node("p");
             p->isParent = true;
             g.Node("c1", p->gameObject());
             // c2 would have to be reached by a jump from c1, so it does not run yet.
             g.Node("c2", p->gameObject());
         },
         start("p"),
         {"start p", "start c1"}},
        {"a parent whose first child has no node starts nothing",
         [](MissionGraph& g) {
             auto* p = g.Node("p");
             p->isParent = true;
             // As with a jump, only the first child is looked at; c2 is not taken in its place.
             g.Plain("plain", p->gameObject());
             g.Node("c2", p->gameObject());
         },
         start("p"),
         {"start p"}},
        {"a parallel parent starts every child that has a node",
         [](MissionGraph& g) {
             auto* p = g.Node("p");
             p->isParent = p->isParallel = true;
             g.Node("c1", p->gameObject());
             // A parallel parent goes through all its children, so one without a node is passed
             // over and c3 still starts.
             g.Plain("plain", p->gameObject());
             g.Node("c3", p->gameObject());
         },
         start("p"),
         {"start p", "start c1", "start c3"}},
        {"an auto-complete parent starts its children, then completes and jumps",
         [](MissionGraph& g) {
             auto* p = g.Node("p");
             // The parent completes without waiting for c1, which has only been started. Its NEXT
             // jump then leads to q.
             p->isParent = p->isAutoComplete = true;
             g.Node("c1", p->gameObject());
             g.Node("q");
         },
         start("p"),
         {"start p", "start c1", "complete p", "start q"}},
        {"completing the parent runs before the child's own jump",
         [](MissionGraph& g) {
             auto* p = g.Node("p");
             // c1 first completes p, whose jump starts q, and only then makes its own jump to c2.
             // So q begins before c2, and both end up started.
             g.Node("c1", p->gameObject())->isCompleteParent = true;
             g.Node("c2", p->gameObject());
             g.Node("q");
         },
         complete("c1"),
         {"complete c1", "complete p", "start q", "start c2"}},
        {"the last child completes its parent, whose jump starts the parent's sibling",
         [](MissionGraph& g) {
             auto* p = g.Node("p");
             g.Node("c1", p->gameObject());
             // c2 has no next sibling, so its own jump leads nowhere and the start of q comes from
             // p. Neither p nor c2 was started before: completing does not require it.
             g.Node("c2", p->gameObject())->isCompleteParent = true;
             g.Node("q");
         },
         complete("c2"),
         {"complete c2", "complete p", "start q"}},
        {"useJump false ends the chain",
         [](MissionGraph& g) {
             g.Node("a")->useJump = false;
             g.Node("b");
         },
         complete("a"),
         {"complete a"}},
    };
    for (const Case& c : cases) {
        // The old tree is removed at once, so no node of an earlier case is left to run or record.
        // The map is cleared with it, since its pointers are no longer valid.
        engine::DestroyImmediate(level);
        level = GameObject::Create("Level");
        nodes.clear();
        c.build(*this);
        // Has to come after build and before act, or marks from setting up could mix with those
        // under test.
        Initialise();
        c.act(*this);
        EXPECT_EQ(Begins(), c.begins) << c.what;
    }
}

TEST_F(MissionGraph, AParentWithoutChildrenStaysActive) {
    RecordingNode* p = Node("p");
    p->isParent = true;
    Initialise();
    p->MissionStart();
    EXPECT_TRUE(p->isActive);
    // The suffix is the one a running node gets, so the empty parent counts as started, not as
    // done.
    EXPECT_EQ(p->gameObject()->name, "p--Running...");
}

TEST_F(MissionGraph, StartsAndCompletionsNestInsideTheCallThatCausedThem) {
    RecordingNode* a = Node("a");
    a->isAutoComplete = true;
    Node("b")->isAutoComplete = true;
    Node("c");
    Initialise();
    a->MissionStart();
    // a completes inside its own start, which starts b, which does the same and starts c. c does
    // not complete by itself, so it returns first and the open calls then close in reverse order.
    EXPECT_EQ(events, (Events{"start a", "complete a", "start b", "complete b", "start c", "/start c",
                              "/complete b", "/start b", "/complete a", "/start a"}));
    EXPECT_FALSE(a->isActive);
    EXPECT_TRUE(nodes["c"]->isActive);
}

TEST_F(MissionGraph, TheObjectNameShowsTheState) {
    RecordingNode* a = Node("a");
    // The node has its name before the first frame, taken from the object. The later state
    // suffixes go on the object's name.
    EXPECT_EQ(a->nodeName, "a");
    Initialise();
    EXPECT_EQ(a->gameObject()->name, "a");
    a->MissionStart();
    EXPECT_EQ(a->gameObject()->name, "a--Running...");
    EXPECT_TRUE(a->isActive);
    a->MissionComplete();
    EXPECT_EQ(a->gameObject()->name, "a--Done");
    EXPECT_FALSE(a->isActive);
    a->MissionStart();  // a done node can run again
    EXPECT_EQ(a->gameObject()->name, "a--Running...");
}

TEST_F(MissionGraph, TheOverEventRunsOnceAlsoWhenTheChainEnds) {
    RecordingNode* a = Node("a");
    a->useJump = false;
    Node("b");
    int calls = 0;
    a->overEvent = [&] { ++calls; };
    Initialise();
    a->MissionComplete();
    // The second completion finds the event already used and does not call it again.
    a->MissionComplete();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(nodes["b"]->isActive);
}

TEST_F(MissionGraph, AutoCompleteNodesJumpingIntoEachOtherStopAtTheChainLimit) {
    RecordingNode* a = Node("a");
    a->isAutoComplete = true;
    RecordingNode* b = Node("b");
    b->isAutoComplete = true;
    // a goes forward to b and b goes back to a, both completing by themselves, so without a limit
    // the calls would nest without end.
    b->jumpType = JumpType::BACK;
    Initialise();
    a->MissionStart();
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "deeper than 64 calls"));
    // Looks for the word at the very beginning, so the "/start" marks are not counted.
    size_t starts = std::count_if(events.begin(), events.end(),
                                  [](const std::string& e) { return e.rfind("start ", 0) == 0; });
    // The mark is written before the base method runs, so a start that the base refuses still
    // counts. The list therefore holds one start more than the limit.
    EXPECT_EQ(starts, static_cast<size_t>(MissionNode::kMaxChainDepth) + 1);
    // The guard unwinds: a later, short chain runs normally.
    tw.log().Clear();
    // b has no next sibling, so the chain is now a, b and then ends. Had the depth not gone back
    // down after the long chain, this short one would report the limit again.
    b->jumpType = JumpType::NEXT;
    a->MissionStart();
    EXPECT_FALSE(tw.log().Contains(LogLevel::Error, "deeper than"));
}

TEST_F(MissionGraph, SettingsRoundTripThroughNamedValues) {
    RecordingNode* a = Node("Park1");
    // These settings differ from the defaults, so finding them on the second node shows that they
    // came through the list.
    a->jumpType = JumpType::JUMP;
    a->JumpTo = 3;
    a->isParent = true;
    a->useJump = false;
    a->GetExData();
    std::vector<std::string> names;
    for (const auto& e : a->dataList) names.push_back(e.Name);
    // The order of the names is checked as well, and the entries below are read by index.
    EXPECT_EQ(names, (std::vector<std::string>{"jumpType", "JumpTo", "isParent", "isParallel",
                                               "isAutoComplete", "isCompleteParent", "nodeName", "useJump"}));
    EXPECT_EQ(a->dataList[0].type, "MissionNode+JumpType");
    // The enum is stored by its name, not its number.
    EXPECT_EQ(a->dataList[0].value, "JUMP");

    RecordingNode* b = Node("fresh");
    b->SetExData(a->dataList);
    EXPECT_EQ(b->jumpType, JumpType::JUMP);
    EXPECT_EQ(b->JumpTo, 3);
    EXPECT_TRUE(b->isParent);
    EXPECT_FALSE(b->useJump);
    // The name travels with the settings and also renames the object, which had been "fresh".
    EXPECT_EQ(b->nodeName, "Park1");
    EXPECT_EQ(b->gameObject()->name, "Park1");

    b->SetExData({{"jumpType", "MissionNode+JumpType", "SIDEWAYS"}});
    // A value that names no jump type is ignored and the earlier JUMP stays; the valid BACK that
    // follows is taken.
    EXPECT_EQ(b->jumpType, JumpType::JUMP);
    b->SetExData({{"jumpType", "MissionNode+JumpType", "BACK"}});
    EXPECT_EQ(b->jumpType, JumpType::BACK);
}

}  // namespace
