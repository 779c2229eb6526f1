/*
 * Runs the free-ride parts on a simulated world: a manager that places mission nodes one at a
 * time, a parking spot that refills, the lock panel, the looks that depend on the mode, and the
 * reward label. The fixture registers the level types after the base set-up and builds managers
 * from in-memory templates. Tests set fields and stored state first, let the components wake, pass
 * time with Wait or Frames, then read the scene objects back. User data, mode flags and
 * preferences are reached through shared singletons, so each test sets the ones its result depends
 * on.
 */
#include <memory>
#include <string>
#include <vector>

#include "core/Main.h"
#include "core/records/UserData.h"
#include "core/tests/GameDataTestSupport.h"
#include "engine/prefs/Prefs.h"
#include "engine/serialize/Template.h"
#include "engine/ui/graphics/Text.h"
#include "levels/LevelsTypes.h"
#include "levels/freeride/FreeModeLevel.h"
#include "levels/freeride/FreeModeLockInfo.h"
#include "levels/freeride/FreeModeNodeManage_Truck.h"
#include "levels/freeride/FreeModePopPanel.h"
#include "levels/freeride/FreeModeReward.h"
#include "levels/freeride/FreeModeUI.h"
#include "levels/modes/ModeInfo.h"
#include "levels/tests/ParkingFixture.h"

namespace parking_test {
namespace {

// The MissionNode component is what lets Placed find an instance later, and the name is what the
// draw test tells its picks apart by.
std::shared_ptr<engine::Template> NodeTemplate(const std::string& name) {
    return engine::Template::FromJson({{"name", name}, {"components", {{{"type", "MissionNode"}}}}}, name);
}

class FreeRide : public ParkingFixture {
public:
    // The templates name MissionNode as a string, so the level types have to be registered before
    // a test builds one.
    void SetUp() override {
        ParkingFixture::SetUp();
        RegisterLevelsTypes(engine::TypeRegistry::Global());
    }
    // A manager with positions at these distances north of the origin, listed far to near.
    FreeModeNodeManage_Truck* Manager(const std::vector<float>& distances) {
        GameObject* g = GameObject::Create("FreeNodes");
        // The object stays inactive until its positions, templates and rate are filled in, so the
        // manager wakes with everything in place.
        g->SetActive(false);
        auto* m = g->AddComponent<FreeModeNodeManage_Truck>();
        for (float d : distances) {
            GameObject* p = GameObject::Create("At" + std::to_string(static_cast<int>(d)));
            p->transform()->SetParent(g->transform(), false);
            // The distance becomes the z coordinate, so a test can tell which position a node took
            // from z alone. The turn of 90 degrees shows that a node takes over the rotation as
            // well.
            p->transform()->SetPosition({0, 0, d});
            p->transform()->SetEulerAngles({0, 90, 0});
            m->notUsedPositions.emplace_back(p->AddComponent<NodePosition>());
        }
        m->checkPointTemplate = NodeTemplate("Gate");
        m->carBodyTemplates = {NodeTemplate("Body")};
        m->parkAreaTemplate = NodeTemplate("Drop");
        m->checkPointRate = 100;  // check points only
        g->SetActive(true);
        return m;
    }
    // Finds nodes among the manager's direct children. The position markers are children too but
    // carry no MissionNode, so they drop out; completed nodes still count until they are removed.
    static std::vector<MissionNode*> Placed(FreeModeNodeManage* m) {
        std::vector<MissionNode*> out;
        for (engine::Transform* child : m->transform()->children())
            if (auto* node = child->gameObject()->GetComponent<MissionNode>()) out.push_back(node);
        return out;
    }
};

// The vehicle stands at the origin until the sort at 2 s; the positions go nearest first, each
// once, and the sixth node returns to the first position used.
TEST_F(FreeRide, NodesGoToThePositionsNearestTheVehicleOneAtATimeAndAllBeforeAnyRepeats) {
    TestVehicle car = Vehicle({0, 0, 0});
    FreeModeNodeManage_Truck* m = Manager({50, 10, 40, 20, 30});
    // The first node comes between 3.9 s and 4.15 s: nothing stands here yet, and one node is
    // running after the next short wait.
    Wait(3.9);
    EXPECT_TRUE(Placed(m).empty());
    Place(car, {0, 0, 200});  // moving after the sort changes nothing
    Wait(0.25);
    std::vector<float> at;
    // Six rounds over five positions: the first five use each position once, and the sixth shows
    // where the order starts again.
    for (int i = 0; i < 6; ++i) {
        std::vector<MissionNode*> running;
        // Completed nodes linger among the children, so the isActive filter is needed to find the
        // one node in play.
        for (MissionNode* n : Placed(m))
            if (n->isActive) running.push_back(n);
        ASSERT_EQ(running.size(), 1u) << i;
        at.push_back(running[0]->transform()->position().z);
        EXPECT_EQ(std::lround(running[0]->transform()->eulerAngles().y), 90);
        MissionNode::CompleteNode(running[0]);
        // The next node must be up within this wait, or the next round finds none running.
        Wait(0.15);
    }
    EXPECT_EQ(at, (std::vector<float>{10, 20, 30, 40, 50, 10}));
    Wait(15.2);
    EXPECT_EQ(Placed(m).size(), 1u);  // completed nodes leave after 15 s; the running one stays
}

TEST_F(FreeRide, TheDrawPicksCheckPointsUpToTheRateThenBodiesAndDropOffsInTurn) {
    Vehicle({0, 0, 0});
    FreeModeNodeManage_Truck* m = Manager({10});
    m->checkPointRate = 80;
    std::vector<std::string> picks;
    // With a rate of 80, draws 80 and 0 give the check point, as the rate itself still counts.
    // Draws above it alternate whatever their size: 81 gives Body, 99 gives Drop, then 81 and 81
    // give Body and Drop again.
    for (int draw : {80, 81, 99, 0, 81, 81})
        picks.push_back(m->Choose(draw)->name);
    EXPECT_EQ(picks, (std::vector<std::string>{"Gate", "Body", "Drop", "Gate", "Body", "Drop"}));
}

TEST_F(FreeRide, WithoutPositionsOrTemplatesNothingIsPlacedAndItIsLoggedOnce) {
    Vehicle({0, 0, 0});
    FreeModeNodeManage_Truck* m = Manager({});
    Wait(4.1);
    // A second request on top of the manager's own run during the wait; the message must still
    // appear a single time.
    m->AddCheckPoint();
    EXPECT_TRUE(Placed(m).empty());
    int said = 0;
    // Each comparison adds 0 or 1, so the sum is the number of log entries with that text.
    for (const auto& e : tw.log().Entries()) said += e.message.find("no node positions") != std::string::npos;
    EXPECT_EQ(said, 1);
    FreeModeNodeManage_Truck* empty = Manager({10});
    // This manager does have a position, so the missing template is the reason nothing is placed.
    empty->checkPointTemplate = nullptr;
    empty->AddCheckPoint();
    EXPECT_TRUE(Placed(empty).empty());
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Warning, "template is missing"));
}

TEST_F(FreeRide, AParkingSpotRenewsOnlyOnceItsLastSpawnHasGone) {
    GameObject* g = GameObject::Create("Spot");
    auto* spot = g->AddComponent<FreeModeLevel>();
    spot->parkCar = engine::Template::FromJson({{"name", "ParkedCar"}}, "ParkedCar");
    spot->parkItems = {engine::Template::FromJson({{"name", "Crates"}}, "Crates")};
    // The first spawn comes at once, as a child of the spot, and is the parked car rather than one
    // of the items.
    spot->MissionStart();
    ASSERT_EQ(g->transform()->childCount(), 1);
    engine::GameObject* car = g->transform()->GetChild(0)->gameObject();
    // Searching backwards from index 0 can match only at the start, so this is a prefix test that
    // allows a suffix on the instance name.
    EXPECT_EQ(car->name.rfind("ParkedCar", 0), 0u);
    Wait(300);
    EXPECT_EQ(g->transform()->childCount(), 1);  // still parked: nothing new
    engine::Destroy(car);
    Wait(300);
    ASSERT_EQ(g->transform()->childCount(), 1);
    // The renewal draws from parkItems; with a single entry in the list the pick is certain.
    EXPECT_EQ(g->transform()->GetChild(0)->gameObject()->name.rfind("Crates", 0), 0u);
}

TEST_F(FreeRide, TheLockPanelShowsTheStarTargetWhileLocked) {
    UseShippedData();
    // A stored 1 means the game has been started before. With 0 the first-start handling would
    // lock free ride by itself.
    engine::Prefs::SetInt("FristTime_Set", 1);
    ModeInfo::GetSington()->SetFreeModeIsUnLock(false);
    Main::Sington()->GetUserData()->unlockStarsNumber = 30;
    GameObject* g = GameObject::Create("Lock");
    auto* lock = g->AddComponent<FreeModeLockInfo>();
    auto text = [](const char* name) {
        GameObject* t = GameObject::Create(name);
        return engine::Ref<engine::Text>(t->AddComponent<engine::Text>());
    };
    lock->nowAndDestStarNumber = {text("Both")};
    lock->destStarNumber = {text("Target")};
    lock->tip = GameObject::Create("Tip");
    Frames(1);
    EXPECT_EQ(lock->nowAndDestStarNumber[0]->text, "0/30");
    EXPECT_EQ(lock->destStarNumber[0]->text, "30");
    EXPECT_FALSE(lock->tip->activeSelf());
    // The star target of 30 was written into the shared user data, so the shipped data is loaded
    // again for later tests.
    UseShippedData();
}

// The mode look shows each set of objects in its own mode only; the free-ride button shows its
// lock until free ride is unlocked, and the very first start locks it whatever was stored before.
TEST_F(FreeRide, ModeLooksFollowTheModeAndTheLock) {
    struct Case {
        const char* what;
        bool firstStart;
        bool unlocked;
        bool inFreeRide;
        bool lockShown;
    };
    const std::vector<Case> cases = {
        {"career, locked", false, false, false, true},
        {"free ride, unlocked", false, true, true, false},
        {"first start", true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Prefs::SetInt("FristTime_Set", c.firstStart ? 0 : 1);
        ModeInfo::GetSington()->SetFreeModeIsUnLock(c.unlocked);
        ModeInfo::GetSington()->SetIsFreeMode(c.inFreeRide);
        GameObject* freeOnly = GameObject::Create("FreeOnly");
        GameObject* careerOnly = GameObject::Create("CareerOnly");
        // Both sets start opposite to what the stored mode asks for, so in the first two cases the
        // checks pass only if the look really switches them.
        freeOnly->SetActive(!c.inFreeRide);
        careerOnly->SetActive(c.inFreeRide);
        GameObject* lockImage = GameObject::Create("Lock");
        GameObject* openImage = GameObject::Create("Open");
        GameObject* button = GameObject::Create("FreeRideButton");
        button->SetActive(false);  // as a template would be made: fields set before it wakes
        auto* panel = button->AddComponent<FreeModePopPanel>();
        panel->LockFreemodeImage = lockImage;
        panel->nomalFreemodeImage = openImage;
        auto* look = button->AddComponent<FreeModeUI>();
        look->freeModeUI = {freeOnly};
        look->nomalModeUI = {careerOnly};
        button->SetActive(true);
        Frames(1);
        // A first start overrides the stored mode: the third case stores free ride as unlocked and
        // active, yet expects the career look and the lock.
        const bool freeRideNow = c.inFreeRide && !c.firstStart;
        EXPECT_EQ(freeOnly->activeSelf(), freeRideNow);
        EXPECT_EQ(careerOnly->activeSelf(), !freeRideNow);
        EXPECT_EQ(lockImage->activeSelf(), c.lockShown);
        EXPECT_EQ(openImage->activeSelf(), !c.lockShown);
    }
}

// The label pays its amount at once, counts it up, floats away and comes back for the next time.
TEST_F(FreeRide, TheRewardLabelPaysAtOnceCountsUpAndReturnsToItsPlace) {
    UseShippedData();
    std::shared_ptr<UserData> user = Main::Sington()->GetUserData();
    const int before = user->money;
    GameObject* g = GameObject::Create("Reward");
    auto* label = g->AddComponent<FreeModeReward>();
    label->rewardText = g->AddComponent<engine::Text>();
    label->rewardText->text = "250";
    // The label reads its amount from its own text in this frame, so the text has to be set
    // before.
    Frames(1);
    EXPECT_EQ(label->money, 250);
    label->playAnimation();
    // The money is there before any time has passed; the animation that follows is display only.
    EXPECT_EQ(user->money.get(), before + 250);
    Wait(2.2);
    EXPECT_EQ(label->rewardText->text, "250");
    // By now 3.4 s have passed since the start and the label has floated 40 units up; 2 s later it
    // is back at 0 and white again, ready for another reward.
    Wait(1.2);
    EXPECT_NEAR(g->transform()->localPosition().y, 40.0f, 0.01f);
    Wait(2.0);
    EXPECT_NEAR(g->transform()->localPosition().y, 0.0f, 0.01f);
    EXPECT_EQ(label->rewardText->color, engine::Color::white());
    UseShippedData();
}

}  // namespace
}  // namespace parking_test
