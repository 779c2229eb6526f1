/*
 * Fills the level grid from the level records and brings the player's current level into view.
 * LoadData runs once: it gets the records, asks the maker for as many icons, and InitLevels writes
 * record i into icon i. SetCurrentLevel follows on a short timer, slides the page panel to the
 * chosen icon and later clicks it. FreshTaskText answers a notification that LoadData subscribes
 * to and OnDestroy drops. OnPlay stands apart from this chain and leaves for the driving scene
 * once a stamina point is paid.
 */
#include "levels/selection/LevelSelect.h"

#include <charconv>

#include "core/Main.h"
#include "core/records/GameDataExtensions.h"
#include "core/records/LevelData.h"
#include "core/records/UserData.h"
#include "core/sceneflow/ChangeScene.h"
#include "core/sceneflow/Loading.h"
#include "economy/dialogs/PPAdderCanvas.h"
#include "economy/unlock/UnlockAllItems_Levels.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "kits/notify/NotificationCenter.h"
#include "kits/tween/Tweens.h"
#include "kits/tween/UiTweens.h"
#include "levels/hud/TaskPlanel.h"
#include "levels/selection/LevelIcon.h"
#include "levels/selection/LevelListMaker.h"
#include "ui/UITween.h"

namespace {

// "level12" gives 12; a key without a number after "level" gives nothing.
bool LevelNumber(const std::string& key, int& number) {
    // The first five characters are skipped without being compared, and at least one more must
    // follow them.
    if (key.size() <= 5) return false;
    const char* first = key.data() + 5;
    const char* last = key.data() + key.size();
    auto [end, error] = std::from_chars(first, last, number);
    // from_chars stops at the first character that is no digit, so the end test refuses trailing
    // text: "level12a" parses 12 but stops at the "a" and fails.
    return error == std::errc() && end == last;
}

}  // namespace

void LevelSelect::FreshUnlockAllItems() {
    if (unlockAllLevels) unlockAllLevels->SetLevelSelect(this);
}

void LevelSelect::LoadData() {
    // The flag is set before any work, so a repeated call neither refills the icons nor adds the
    // observer a second time.
    if (haveLoaded) return;
    haveLoaded = true;
    if (datas.empty()) datas = GameDataExtensions::GetDataList<LevelData>();
    if (levelItems.empty() && maker) {
        // A clone without a LevelIcon still takes a slot, as null, because InitLevels pairs icons
        // and records by index.
        for (const auto& clone : maker->MakeList(static_cast<int>(datas.size())))
            levelItems.emplace_back(clone ? clone->GetComponent<LevelIcon>() : nullptr);
    }
    InitLevels();
    FreshUnlockAllItems();
    // After the new icons have started (and taken their unchosen look).
    Invoke("SetCurrentLevel", 0.01f);
    kits::NotificationCenter::DefaultCenter().AddObserver(this, "FreshTaskText");
}

void LevelSelect::InitLevels() {
    // Runs to the end of the shorter list: with 30 icons and 24 records, the last 6 icons are not
    // touched.
    for (size_t i = 0; i < levelItems.size() && i < datas.size(); ++i) {
        LevelIcon* icon = levelItems[i].get();
        LevelData* record = datas[i].get();
        if (!icon || !record) continue;
        int number = 0;
        if (!LevelNumber(record->Key(), number)) {
            engine::LogError("Level record key without a level number: " + record->Key(), this);
            // The icon is hidden but keeps its slot, so later pairs stay aligned; SetCurrentLevel
            // passes over inactive icons.
            icon->gameObject()->SetActive(false);
            continue;
        }
        icon->level = number;
        icon->starCount = record->nowStars;
        // A stored weather counts from one and 0 means none is fixed: 3 gives index 2, while 0
        // draws an index at random. The result goes to both record and icon so that they agree,
        // and a further InitLevels call draws again.
        record->weatherSave =
            record->weather.get() != 0 ? record->weather.get() - 1 : engine::Random::Range(0, 4);
        icon->wheather = record->weatherSave;
        if (record->isunlcok)
            icon->SetUnLock();
        else
            icon->SetLock();
    }
}

void LevelSelect::SetCurrentLevel() {
    std::shared_ptr<UserData> user = Main::Sington()->GetUserData();
    if (!user) return;
    LevelIcon* current = nullptr;
    for (const auto& icon : levelItems)
        if (icon && icon->level == user->nowlevel.get() && icon->gameObject()->activeSelf())
            current = icon.get();
    if (!current) {
        engine::LogWarning(
            "No level icon for level " + std::to_string(user->nowlevel.get()) + "; none is chosen", this);
        return;
    }
    current->SetChoosed();
    if (!pagePanel) return;
    auto* iconRect = dynamic_cast<engine::RectTransform*>(current->transform());
    const engine::Vector3 at =
        iconRect ? iconRect->anchoredPosition3D() : current->transform()->localPosition();
    // The callbacks run after this method has returned, so they hold Refs and test them before
    // use.
    engine::Ref<LevelIcon> chosen(current);
    engine::Ref<LevelSelect> self(this);
    // Moving the panel to the negated icon position brings the icon to the centre: an icon at
    // (300, -120) sends the panel to (-300, 120). The slide takes 0.5 s and the click waits 1 s
    // more, so OnClick comes about 1.5 s after this call.
    kits::TweenAnchorPos3D(pagePanel.get(), {-at.x, -at.y, 0}, kCentreTime)
        .SetOwner(this)
        .OnComplete([self, chosen] {
            if (!self) return;
            kits::Tweens::DelayedCall(
                kTaskPanelDelay,
                [chosen] {
                    if (chosen) chosen->OnClick();
                },
                true)
                .SetOwner(self.get());
        });
}

void LevelSelect::FreshTaskText() {
    UITween::ShowTween("TaskPanel");
    if (taskPlane) taskPlane->Show();
}

void LevelSelect::OnCloseTaskPanel() {
    UITween::HideTween("TaskPanel");
}

void LevelSelect::Back() {
    ChangeScene::StartChange("Cover", 2);
}

// When UsePPOrOffer returns true the drive starts at once. Otherwise the callback tries the
// payment again, this time with an empty callback, and drives only if that succeeds. Both paths
// test playing_, since the callback may arrive when a drive has already begun.
void LevelSelect::OnPlay() {
    if (playing_) return;
    engine::Ref<LevelSelect> self(this);
    auto drive = [self] {
        if (!self || self->playing_) return;
        self->playing_ = true;
        Loading::LoadScene("ingame", "Loading");
    };
    if (PPAdderCanvas::UsePPOrOffer(1, [self, drive] {
            if (self && !self->playing_ && PPAdderCanvas::UsePPOrOffer(1, {})) drive();
        }))
        drive();
}

void LevelSelect::OnDestroy() {
    kits::NotificationCenter::DefaultCenter().RemoveObserver(this);
}

// The names passed to Invoke and AddObserver above are registered here, so a renamed method needs
// its string changed in both places.
void LevelSelect::Describe(engine::TypeBuilder<LevelSelect>& t) {
    t.Base<engine::Script>();
    t.Field("unlockAllLevels", &LevelSelect::unlockAllLevels);
    t.Field("maker", &LevelSelect::maker);
    t.Field("pagePanel", &LevelSelect::pagePanel);
    t.Field("taskPlane", &LevelSelect::taskPlane);
    t.Method("LoadData", &LevelSelect::LoadData);
    t.Method("InitLevels", &LevelSelect::InitLevels);
    t.Method("FreshUnlockAllItems", &LevelSelect::FreshUnlockAllItems);
    t.Method("SetCurrentLevel", &LevelSelect::SetCurrentLevel);
    t.Method("FreshTaskText", &LevelSelect::FreshTaskText);
    t.Method("OnCloseTaskPanel", &LevelSelect::OnCloseTaskPanel);
    t.Method("OnPlay", &LevelSelect::OnPlay);
    t.Method("Back", &LevelSelect::Back);
}
