/*
 * Checks which sound groups a sound event component plays, and in what order, when its object is
 * enabled, started, clicked, disabled, sent a message or destroyed. Each test sets up the
 * component on an inactive object or reads it from a template, triggers it, then compares the
 * clips in the play log with an exact list. The log is cleared between cases wherever one object
 * serves several.
 */
#include "engine/serialize/Instantiate.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/PointerEventData.h"
#include "kits/audiokit/SoundEvent.h"
#include "kits/audiokit/tests/AudioKitFixture.h"

using namespace engine;
using namespace kits;
using kits::audiotest::AudioKitTest;
using Clips = std::vector<std::string>;

namespace {

class SoundEventTest : public AudioKitTest {
protected:
    // Made inactive so its settings are in place before it first wakes.
    SoundEvent* Make(const std::string& name) {
        GameObject* g = GameObject::Create(name);
        g->SetActive(false);
        return g->AddComponent<SoundEvent>();
    }
};

TEST_F(SoundEventTest, UIShowAndHideMessagesPlayTheirGroupsOnlyWhenSwitchedOn) {
    struct Case {
        bool useShow;
        bool useHide;
        const char* message;
        Clips played;
    };
    // Each message looks only at its own switch: with just the hide switch on, OMBRAUIShow plays
    // nothing, although both groups are named.
    const std::vector<Case> cases = {
        {true, false, "OMBRAUIShow", {"UIClick"}},
        {false, true, "OMBRAUIShow", {}},
        {false, true, "OMBRAUIHide", {"GetReward"}},
        {true, false, "OMBRAUIHide", {}},
        {true, true, "OMBRAUIShow", {"UIClick"}},
        {false, false, "OMBRAUIHide", {}},
    };
    SoundEvent* panel = Make("Panel");
    panel->uishowSound = "UIClick";
    panel->uihideSound = "GetReward";
    panel->gameObject()->SetActive(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.message << " show " << c.useShow << " hide " << c.useHide);
        // The panel is reused for every case, so the log must be emptied for the comparison to see
        // only this message's clips.
        PlayLog().Clear();
        panel->useuishowSound = c.useShow;
        panel->useuihidesound = c.useHide;
        panel->gameObject()->SendMessage(c.message, {}, SendMessageOptions::DontRequireReceiver);
        EXPECT_EQ(Played(), c.played);
    }
    // Switched on with no group named: nothing to play, nothing logged.
    panel->useuishowSound = true;
    // The switch stays on and only the name goes, so the silence comes from the empty group.
    panel->uishowSound.clear();
    PlayLog().Clear();
    panel->OMBRAUIShow();
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(tw.log().Count(LogLevel::Warning), 0u);
}

TEST_F(SoundEventTest, EntriesPlayOnTheObjectsEvents) {
    SoundEvent* door = Make("Door");
    // The kinds are listed in a different order from the one they are triggered in below, so the
    // final comparison shows the order of the events and not that of the list.
    door->events = {{SoundEventKind::Enable, "UIClick"},
                    {SoundEventKind::Start, "GetReward"},
                    {SoundEventKind::Disable, "BodyConnect"},
                    {SoundEventKind::Custom, "TruckSiren"},
                    {SoundEventKind::PointerClick, "CarBackSound"},
                    {SoundEventKind::PointerDown, ""}};
    door->gameObject()->SetActive(true);
    // Gives the Start entry its turn before the click; its clip is expected second, after the one
    // for Enable.
    tw.Step();
    PointerEventData press;
    // The way the event system reaches pointer handlers on the object.
    ExecuteEvents::Execute<IPointerClickHandler>(door->gameObject(), [&](IPointerClickHandler& h) { h.OnPointerClick(press); });
    EXPECT_EQ(door->Fire(SoundEventKind::PointerDown), 0);  // an entry without a group plays nothing
    door->gameObject()->SetActive(false);
    // Custom is fired by hand through its integer value. The object is already inactive here, and
    // the clip is still expected, after the one for Disable.
    door->PlaySoundEvent(static_cast<int>(SoundEventKind::Custom));
    EXPECT_EQ(Played(), (Clips{"UIClick", "GetReward", "CarBackSound", "BodyConnect", "TruckSiren"}));
}

TEST_F(SoundEventTest, GoingAwayNeverBringsAManagerIntoBeing) {
    SoundEvent* crate = Make("Crate");
    // Both entries name a real group, so each would have a reason to ask for a manager as the
    // object goes away.
    crate->events = {{SoundEventKind::Disable, "BodyConnect"}, {SoundEventKind::Destroy, "BodyConnect"}};
    crate->gameObject()->SetActive(true);
    crate->gameObject()->SetActive(false);
    Destroy(crate->gameObject());
    tw.Step();
    // TryInstance reports an existing manager without making one; Instance would spoil the check.
    EXPECT_EQ(AudioManager::TryInstance(), nullptr);
}

TEST_F(SoundEventTest, GameKindsAreAddedByNameAndReadFromTemplates) {
    // Added before the template below is read, because its first entry gives the kind by the name
    // "Honk".
    AddSoundEventKind(60, "Honk");
    EXPECT_EQ(SoundEventKindName(static_cast<SoundEventKind>(60)), "Honk");
    EXPECT_FALSE(AddSoundEventKind(47, "Beep"));  // the UI show kind's value
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "clashes with 'UIShow'"));

    auto panel = Template::FromJson(Json::parse(R"({ "name": "Panel", "components": [ { "type": "SoundEvent",
        "useuishowSound": true, "uishowSound": "UIClick",
        "events": [ { "kind": "Honk", "soundGroup": "TruckSiren" }, { "kind": "UIShow", "soundGroup": "GetReward",
                      "volume": 0.5 } ] } ] })"), "Panel");
    GameObject* made = Instantiate(panel);
    ASSERT_NE(made, nullptr);
    auto* sounds = made->GetComponent<SoundEvent>();
    ASSERT_NE(sounds, nullptr);
    ASSERT_EQ(sounds->events.size(), 2u);
    // Fire returns how many entries it played: only the Honk entry matches, so 1.
    EXPECT_EQ(sounds->Fire(static_cast<SoundEventKind>(60)), 1);
    made->SendMessage("OMBRAUIShow");
    // One message plays two clips here: the group in uishowSound first, then the entry of kind
    // UIShow. TruckSiren comes from the Fire call before it.
    EXPECT_EQ(Played(), (Clips{"TruckSiren", "UIClick", "GetReward"}));
    EXPECT_EQ(tw.log().Count(LogLevel::Error), 0u);
}

}  // namespace
