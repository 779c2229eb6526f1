// Behaviour both named tweens share: the state machine of shows, hides and jumps, their
// messages, delays, root object, chains, real time and lifetime. Each case runs for the screens'
// UITween and for the panel framework's Norvik::Widget::UITween.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/TimeManager.h"
#include "engine/core/World.h"
#include "ui/UITween.h"
#include "ui/tests/UiTestSupport.h"
#include "ui/widget/UITween.h"

using namespace engine;
using uitest::HeardMessages;

namespace {

using PanelTween = Norvik::Widget::UITween;

// The name operations of each class, in the form both share (no state check).
template <class T>
struct ByName;
// The tests call names only through ByName, so they needn't know how the two classes' signatures
// differ. The general template has no body: a further class in the type list fails to compile
// until it has its own specialisation.
template <>
struct ByName<UITween> {
    static void Show(std::string_view n) { UITween::ShowTween(n); }
    static void Hide(std::string_view n) { UITween::HideTween(n); }
    static void SetHide(std::string_view n) { UITween::SetTweenHide(n); }
    static bool IsTweening(std::string_view n) { return UITween::GetIsTweening(n); }
};
template <>
struct ByName<PanelTween> {
    // The second argument turns off the panel class's state check, so a show or hide by name acts
    // whatever state the component is in, as it does for the other class.
    static void Show(std::string_view n) { PanelTween::ShowTween(n, true); }
    static void Hide(std::string_view n) { PanelTween::HideTween(n, true); }
    static void SetHide(std::string_view n) { PanelTween::SetTweenHide(n); }
    static bool IsTweening(std::string_view n) { return PanelTween::GetIsTweening(n); }
};

template <class T>
class ShowHideTweenTest : public uitest::UiTest {
protected:
    using Names = ByName<T>;

    // A position tween along x: show start 10, show target 20, hide 30; the element sits at 5.
    T* MakeMover(const std::string& name, std::function<void(T&)> extra = {}) {
        // The callback refers to this function's locals, so Make has to run it before returning.
        // extra comes last and can override anything set here, even tweenName, which is how
        // several objects come to share one name.
        return this->template Make<T>(name, [&](T& t) {
            t.tweenName = name;
            t.showStartPosition = {10, 0, 0};
            t.showTargetPosition = {20, 0, 0};
            t.hidePosition = {30, 0, 0};
            // 5 is none of the tween's own values. Reading it back later shows that the tween has
            // written nothing yet.
            t.gameObject()->template GetComponent<RectTransform>()->SetAnchoredPosition3D({5, 0, 0});
            // Records the messages sent to this object into the list that HeardMessages returns.
            // That list is shared by all movers of a test.
            t.gameObject()->template AddComponent<uitest::MessageRecorder>();
            if (extra) extra(t);
        });
    }
    static float X(T* t) { return t->GetRectTrandform()->anchoredPosition3D().x; }
    GameObject* MakeRoot(const std::string& name, bool active) {
        GameObject* root = GameObject::Create(name);
        root->SetActive(active);
        return root;
    }
};

using TweenClasses = ::testing::Types<UITween, PanelTween>;
// Compiles and runs each test below once per class, so a difference in behaviour between the two
// shows as a failure of one type only.
TYPED_TEST_SUITE(ShowHideTweenTest, TweenClasses);

TYPED_TEST(ShowHideTweenTest, ShowsHidesAndJumpsSetStateAndLook) {
    enum class Op { Show, Hide, SetShow, SetTarget, SetHide };
    struct Case {
        Op op;
        // The value right after the call, before any time has passed. Shows and hides put the
        // element at their start in the call itself and don't wait for the first frame.
        float xAtOnce;
        bool isShow, isHide, isTweening;
        float xAfter;
    };
    const std::vector<Case> cases = {
        {Op::Show, 10, true, false, true, 20},
        {Op::Hide, 20, false, true, true, 30},  // a hide starts from the full shown look
        {Op::SetShow, 10, false, true, false, 10},  // the before-show look counts as hidden
        {Op::SetTarget, 20, true, false, false, 20},
        {Op::SetHide, 30, false, true, false, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.op));
        TypeParam* t = this->MakeMover("Mover");
        EXPECT_FALSE(t->isShow || t->isHide || t->isTweening);  // neither, as loaded
        switch (c.op) {
            case Op::Show: t->Show(); break;
            case Op::Hide: t->Hide(); break;
            case Op::SetShow: t->SetShow(); break;
            case Op::SetTarget: t->SetTarget(); break;
            case Op::SetHide: t->SetHide(); break;
        }
        EXPECT_FLOAT_EQ(this->X(t), c.xAtOnce);
        EXPECT_EQ(t->isShow, c.isShow);
        EXPECT_EQ(t->isHide, c.isHide);
        EXPECT_EQ(t->isTweening, c.isTweening);
        // Half of the 0.5 s an animation takes by default. A show then reads (10 + 20) / 2 = 15
        // and a hide (20 + 30) / 2 = 25.
        this->Run(0.25);
        if (c.isTweening) {
            EXPECT_FLOAT_EQ(this->X(t), (c.xAtOnce + c.xAfter) / 2);
        }
        // Brings the total to 0.75 s, past the end of the animation. For a jump it proves that
        // nothing moves the element afterwards.
        this->Run(0.5);
        EXPECT_FLOAT_EQ(this->X(t), c.xAfter);
        EXPECT_FALSE(t->isTweening);
        Destroy(t->gameObject());
        this->tw.Step();
    }
}

// The show's timeline: called at 0, message and animation at 0.25, finished at 0.75. The hide is
// called at that point and waits 0.5 s, so its message is stamped 1.25.
TYPED_TEST(ShowHideTweenTest, MessagesAndAnimationsWaitForTheirDelayAndStartFromTheValueFoundThen) {
    TypeParam* t = this->MakeMover("Banner", [](TypeParam& t) {
        t.showDelayTime = 0.25f;
        t.hideDelayTime = 0.5f;
    });
    t->Show();
    EXPECT_FLOAT_EQ(this->X(t), 10);
    this->Run(0.125);
    EXPECT_TRUE(HeardMessages().empty());
    // Moved by something else before the animation begins: it starts from there.
    t->GetRectTrandform()->SetAnchoredPosition3D({0, 0, 0});
    this->Run(0.125);
    ASSERT_EQ(HeardMessages().size(), 1u);
    EXPECT_EQ(HeardMessages()[0].message, "OMBRAUIShow");
    EXPECT_FLOAT_EQ(HeardMessages()[0].at, 0.25f);
    this->Run(0.25);
    EXPECT_FLOAT_EQ(this->X(t), 10);  // halfway from 0 to 20

    this->Run(0.25);
    // Drops the show's message, so that the hide's is the only entry in the list.
    HeardMessages().clear();
    t->Hide();
    this->Run(0.5);
    ASSERT_EQ(HeardMessages().size(), 1u);
    EXPECT_EQ(HeardMessages()[0].message, "OMBRAUIHide");
    EXPECT_FLOAT_EQ(HeardMessages()[0].at, 1.25f);
}

// In relative mode showTargetPosition is a distance, and the start position of 10 is not used. The
// base is read when the delay ends: moved to 7 in the meantime, the element ends at 7 + 20 = 27,
// and the next show takes it to 47.
TYPED_TEST(ShowHideTweenTest, RelativeModeAddsTheTargetToTheValueAtTheStart) {
    TypeParam* t = this->MakeMover("Nudge", [](TypeParam& t) {
        t.isRelated = true;
        t.showDelayTime = 0.25f;
    });
    t->Show();
    EXPECT_FLOAT_EQ(this->X(t), 5);  // nothing written at once
    this->Run(0.125);
    t->GetRectTrandform()->SetAnchoredPosition3D({7, 0, 0});
    this->Run(1);
    EXPECT_FLOAT_EQ(this->X(t), 27);
    t->Show();
    this->Run(1);
    EXPECT_FLOAT_EQ(this->X(t), 47);  // every show moves it further
}

// An animation switches the root on at once, even if its end state is off, since it couldn't be
// seen otherwise. On completion showActive or hideActive decides. Jumps have no running phase and
// apply the end state directly, with SetShow using hideActive because it counts as hidden.
TYPED_TEST(ShowHideTweenTest, RootTargetIsOnWhileAnimatingAndFollowsTheStateAtTheEnd) {
    enum class Op { Show, Hide, SetShow, SetTarget, SetHide };
    struct Case {
        Op op;
        bool showActive, hideActive;
        bool activeWhileRunning, activeAfter;
    };
    const std::vector<Case> cases = {
        {Op::Show, true, false, true, true},   {Op::Show, false, false, true, false},
        {Op::Hide, true, false, true, false},  {Op::Hide, true, true, true, true},
        {Op::SetTarget, true, false, true, true}, {Op::SetTarget, false, true, false, false},
        {Op::SetHide, true, false, false, false}, {Op::SetShow, false, true, true, true},
    };
    for (const Case& c : cases) {
        // Packs the case into one number for the failure output: the operation times 100, then the
        // two flags. SetHide with showActive set and hideActive clear is 410.
        SCOPED_TRACE(static_cast<int>(c.op) * 100 + c.showActive * 10 + c.hideActive);
        // Starts switched off, so that a root found on after the call was switched on by the
        // tween.
        GameObject* root = this->MakeRoot("Root", false);
        TypeParam* t = this->MakeMover("Panel", [&](TypeParam& t) {
            t.rootTarget = root;
            t.showActive = c.showActive;
            t.hideActive = c.hideActive;
        });
        switch (c.op) {
            case Op::Show: t->Show(); break;
            case Op::Hide: t->Hide(); break;
            case Op::SetShow: t->SetShow(); break;
            case Op::SetTarget: t->SetTarget(); break;
            case Op::SetHide: t->SetHide(); break;
        }
        EXPECT_EQ(root->activeSelf(), c.activeWhileRunning);
        this->Run(1);
        EXPECT_EQ(root->activeSelf(), c.activeAfter);
        // The root and the mover are separate objects, so each has to be destroyed before the next
        // case.
        Destroy(root);
        Destroy(t->gameObject());
        this->tw.Step();
    }
}

// Completion looks at the state of that moment, not at the call that started the animation. The
// show runs from 0 to 0.5, but the hide called right after it has already set the state to hidden,
// so the show's end switches the root off.
TYPED_TEST(ShowHideTweenTest, AShowThatCompletesAfterALaterHideAppliesTheHiddenState) {
    GameObject* root = this->MakeRoot("HintRoot", true);
    TypeParam* t = this->MakeMover("parkInfo", [&](TypeParam& t) {
        t.rootTarget = root;
        // Long enough for the show to finish well before the hide begins at 1.0. The hide is
        // halfway at 1.25 and done at 1.5.
        t.hideDelayTime = 1.0f;
    });
    TestFixture::Names::Show("parkInfo");
    TestFixture::Names::Hide("parkInfo");
    EXPECT_FLOAT_EQ(this->X(t), 20);  // at the show target at once
    this->Run(0.5);
    EXPECT_FALSE(root->activeSelf());  // the show completed in the hidden state
    EXPECT_FLOAT_EQ(this->X(t), 20);   // held until the hide begins
    this->Run(0.75);
    EXPECT_FLOAT_EQ(this->X(t), 25);
    this->Run(0.25);
    EXPECT_FLOAT_EQ(this->X(t), 30);
}

// The first tween ends at 0.5 and its chain delay of 0.25 follows, so the next one is due at 0.75.
// The checks at 0.5 and 0.6875 find it untouched, the one at 0.75 finds it started. All these
// times are exact binary fractions, so rounding can't shift the last check.
TYPED_TEST(ShowHideTweenTest, CompletionChainsToAnotherNameAfterItsDelay) {
    struct Case {
        bool chainShows;
    };
    for (Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.chainShows);
        TypeParam* next = this->MakeMover("Next");
        TypeParam* first = this->MakeMover("First", [&](TypeParam& t) {
            t.useTweenOverCall = true;
            t.ShowOverNextIDToPlayer = "Next";
            t.ShowOverNextIDToPlayerDelay = 0.25f;
            // Chooses what happens to the named tween: true shows it, false hides it.
            t.showOverIsUseShow = c.chainShows;
        });
        first->Show();
        this->Run(0.5);
        EXPECT_FALSE(first->isTweening);
        EXPECT_FALSE(next->isShow || next->isHide);
        this->Run(0.1875);
        EXPECT_FALSE(next->isShow || next->isHide);
        this->Run(0.0625);
        EXPECT_EQ(next->isShow, c.chainShows);
        EXPECT_EQ(next->isHide, !c.chainShows);
        EXPECT_TRUE(next->isTweening);
        Destroy(first->gameObject());
        Destroy(next->gameObject());
        this->tw.Step();
    }
}

TYPED_TEST(ShowHideTweenTest, TwoComponentsThatChainEachOtherAlternateUntilOneIsJumped) {
    // The returned function outlives this call, so it keeps its own copy of the pointer. The
    // string literals passed in last for the whole program.
    auto chainTo = [](const char* other) {
        return [other](TypeParam& t) {
            t.useTweenOverCall = true;
            t.ShowOverNextIDToPlayer = other;
        };
    };
    TypeParam* ping = this->MakeMover("Ping", chainTo("Pong"));
    TypeParam* pong = this->MakeMover("Pong", chainTo("Ping"));
    ping->Show();
    this->Run(2);
    // With no chain delay set, each run of 0.5 s leads straight to the next, giving messages at
    // about 0, 0.5, 1 and 1.5. The handover at 2 has no message in the list yet.
    EXPECT_EQ(HeardMessages().size(), 4u);  // Ping, Pong, Ping, Pong
    // A jump stops the running animation without completing it, so no further chain call follows.
    // Jumping both makes it irrelevant whose turn it is.
    ping->SetHide();
    pong->SetHide();
    this->tw.Step();  // a message already scheduled still arrives
    const size_t heard = HeardMessages().size();
    this->Run(2);
    EXPECT_EQ(HeardMessages().size(), heard);
}

// In real time the delay, the animation and the chain delay add up to 1.0 s, so 1.25 s covers the
// chained show and its message. In game time nothing advances at scale 0: the element stays at 10,
// the start that Show writes at once.
TYPED_TEST(ShowHideTweenTest, RealTimeTweensRunWhileTheGameIsPausedAndGameTimeOnesWait) {
    for (bool ignoreTimeScale : {true, false}) {
        SCOPED_TRACE(ignoreTimeScale);
        TimeManager::SetScale(0.0f);
        TypeParam* next = this->MakeMover("AfterPause");
        TypeParam* t = this->MakeMover("Pause", [&](TypeParam& t) {
            t.ignoreTimeScale = ignoreTimeScale;
            t.showDelayTime = 0.25f;
            t.useTweenOverCall = true;
            t.ShowOverNextIDToPlayer = "AfterPause";
            t.ShowOverNextIDToPlayerDelay = 0.25f;
        });
        t->Show();
        this->Run(1.25);
        EXPECT_EQ(HeardMessages().size(), ignoreTimeScale ? 2u : 0u);  // its own and the chained one
        EXPECT_FLOAT_EQ(this->X(t), ignoreTimeScale ? 20 : 10);
        EXPECT_EQ(next->isShow, ignoreTimeScale);
        // The next round pauses again by itself; the clean-up between rounds runs at normal speed.
        TimeManager::SetScale(1.0f);
        Destroy(t->gameObject());
        Destroy(next->gameObject());
        this->tw.Step();
        // The list outlives the destroyed movers. Old entries would spoil the count of the second
        // round.
        HeardMessages().clear();
    }
}

TYPED_TEST(ShowHideTweenTest, DestroyingTheComponentKillsItsAnimationMessagesAndChains) {
    TypeParam* next = this->MakeMover("Later");
    TypeParam* t = this->MakeMover("Doomed", [](TypeParam& t) {
        t.showDelayTime = 0.25f;
        t.useTweenOverCall = true;
        t.HideOverNextIDToPlayer = "Later";
    });
    // Taken before the component goes: t must not be used after DestroyImmediate, while the object
    // and its transform live on and are what the checks need.
    Ref<GameObject> object = t->gameObject();
    RectTransform* rect = t->GetRectTrandform();
    t->Show();
    this->Run(0.5);  // halfway
    t->Hide();       // a second animation and its message pending; either completion would chain
    // Removes the component alone, and at once rather than at the end of the frame. Its hide has
    // already snapped the element to 20 but has sent no message yet.
    DestroyImmediate(t);
    this->Run(2);
    EXPECT_EQ(HeardMessages().size(), 1u);  // only the show message, sent before
    EXPECT_FLOAT_EQ(rect->anchoredPosition3D().x, 20);  // the hide's snap, then nothing moved it
    EXPECT_FALSE(next->isShow);
    EXPECT_TRUE(object);
}

TYPED_TEST(ShowHideTweenTest, NameWalksReachComponentsEnabledDuringTheWalkAndSkipNobody) {
    // Showing the first switches on the object of the second: it is shown in the same walk.
    GameObject* hidden = this->MakeRoot("Hidden", false);
    TypeParam* inside = this->MakeMover("Group", {});
    // Under an inactive parent the component is disabled and so absent from the registry when the
    // walk starts. The opener's show activates the parent, which registers it while the walk is
    // under way.
    inside->transform()->SetParent(hidden->transform(), false);
    TypeParam* opener = this->MakeMover("Group", [&](TypeParam& t) { t.rootTarget = hidden; });
    TestFixture::Names::Show("Group");
    EXPECT_TRUE(opener->isShow);
    EXPECT_TRUE(inside->isShow);

    // Each jump switches its own object off and leaves the registry; none is skipped for it.
    std::vector<TypeParam*> selfHiding;
    // Each one's root is its own object and hideActive is left at its default of off. SetHide
    // therefore disables the component in the middle of the walk, and a plain index over the live
    // list would pass over the neighbour that moves up.
    for (int i = 0; i < 3; ++i)
        selfHiding.push_back(this->MakeMover("Star", [](TypeParam& t) { t.rootTarget = t.gameObject(); }));
    TestFixture::Names::SetHide("Star");
    for (TypeParam* t : selfHiding) {
        EXPECT_TRUE(t->isHide);
        EXPECT_FLOAT_EQ(this->X(t), 30);
        EXPECT_FALSE(t->gameObject()->activeSelf());
    }
    // Gone from the registry: no longer reachable by name, only directly.
    TestFixture::Names::Show("Star");
    EXPECT_FALSE(selfHiding[0]->isShow);
    // A direct call needs no registry entry, so it works on a component whose object is switched
    // off.
    selfHiding[0]->Show();
    EXPECT_TRUE(selfHiding[0]->isShow);
}

// Order follows the latest enabling, not creation: disabling takes Second out of the list and
// enabling appends it behind First. The messages show the order, recorded under the objects' names
// since both share one tween name.
TYPED_TEST(ShowHideTweenTest, ComponentsOfOneNameAnimateInTheOrderTheyWereEnabled) {
    auto twin = [](TypeParam& t) { t.tweenName = "Twin"; };
    TypeParam* second = this->MakeMover("Second", twin);
    second->gameObject()->SetActive(false);
    this->MakeMover("First", twin);
    second->gameObject()->SetActive(true);  // enabled again: now after First
    TestFixture::Names::Show("Twin");
    EXPECT_TRUE(TestFixture::Names::IsTweening("Twin"));
    EXPECT_FALSE(TestFixture::Names::IsTweening(""));
    this->tw.Step();
    ASSERT_EQ(HeardMessages().size(), 2u);
    EXPECT_EQ(HeardMessages()[0].object, "First");
    EXPECT_EQ(HeardMessages()[1].object, "Second");
    TestFixture::Names::Show("Nobody");  // an unknown name does nothing, quietly
    EXPECT_EQ(this->tw.log().Count(LogLevel::Warning) + this->tw.log().Count(LogLevel::Error), 0u);
}

TYPED_TEST(ShowHideTweenTest, AJumpStopsEveryAnimationOnTheSameTransform) {
    // Makes the mover work on the transform's local position, which is why this test reads
    // localPosition and not X.
    TypeParam* mover = this->MakeMover("Card", [](TypeParam& t) { t.isTransfromPosition = true; });
    // A second tween on the same object, scaling while the first one moves. Both act on one
    // transform, and that is what the jump goes by.
    auto* grower = mover->gameObject()->template AddComponent<TypeParam>();
    grower->tweenType = TypeParam::UITweenType::uiScale;
    grower->showStartScale = {0, 0, 0};
    grower->showTargetScale = {1, 1, 1};
    mover->Show();
    grower->Show();
    this->Run(0.25);
    const float x = mover->transform()->localPosition().x;
    grower->SetTarget();
    this->Run(0.5);
    EXPECT_FLOAT_EQ(mover->transform()->localPosition().x, x);  // stopped halfway
    EXPECT_FLOAT_EQ(grower->transform()->localScale().x, 1);
    // isTweening is cleared on completion, and an animation stopped from outside doesn't complete.
    // The flag stays set on the mover though nothing moves any more.
    EXPECT_TRUE(mover->isTweening);  // it never completed
}

// A loop count of -1 repeats without end. After 5.25 s ten runs of 0.5 s are over and the eleventh
// is half done; with Yoyo the odd runs go from 10 to 20, so x is 15.
TYPED_TEST(ShowHideTweenTest, AnEndlessLoopNeverCompletes) {
    GameObject* root = this->MakeRoot("Glow", true);
    TypeParam* next = this->MakeMover("NeverNext");
    TypeParam* t = this->MakeMover("Pulse", [&](TypeParam& t) {
        t.showLoopTime = -1;
        t.showLoopType = kits::LoopType::Yoyo;
        t.rootTarget = root;
        // Completing would switch the root off. A root still on at the end therefore shows that no
        // single run counted as completion.
        t.showActive = false;
        t.useTweenOverCall = true;
        t.ShowOverNextIDToPlayer = "NeverNext";
    });
    t->Show();
    this->Run(5.25);
    EXPECT_TRUE(t->isTweening);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_FALSE(next->isShow);
    EXPECT_FLOAT_EQ(this->X(t), 15);  // halfway through its eleventh run
}

}  // namespace
