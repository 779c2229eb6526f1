/*
 * Shows the objects of the entries whose mode is current and hides the rest. It runs once at
 * startup, from Awake or from Start as `setInAwake` says, and again through the "SetModeUI"
 * notification that the mode buttons post after changing the mode. OnDestroy undoes both
 * registrations made in Start.
 */
#include "levels/modes/ModeSelectUISetter.h"

#include "economy/unlock/UnlockTypePanel.h"
#include "engine/scene/SceneManager.h"
#include "kits/notify/NotificationCenter.h"
#include "levels/modes/ModeSelectBaseButton.h"

bool ModeSelectUISetter::ModeItems::IsCurrentMode() const {
    return modeType && modeType->IsCurrentMode();
}

void ModeSelectUISetter::SetModeUI() {
    flags.clear();
    for (const ModeItems& entry : modeItems) flags.push_back(entry.IsCurrentMode());
    // Passes a copy, so the answers stay fixed for the whole loop even if an entry's initAction
    // calls SetModeUI again and refills `flags`.
    SetModeUI(std::vector<bool>(flags), false);
}

// An entry without a flag counts as hidden: three entries with flags {true} show the first and
// hide two. `all` shows everything but runs no initAction. The actions run before any object is
// switched.
void ModeSelectUISetter::SetModeUI(const std::vector<bool>& shownFlags, bool all) {
    std::vector<engine::Ref<engine::GameObject>> show, hide;
    for (size_t i = 0; i < modeItems.size(); ++i) {
        const bool shown = all || (i < shownFlags.size() && shownFlags[i]);
        auto& into = shown ? show : hide;
        into.insert(into.end(), modeItems[i].items.begin(), modeItems[i].items.end());
        if (!all && shown) modeItems[i].initAction.Invoke();
    }
    // Shown last, so an object named by a shown and a hidden entry ends up active.
    UnlockTypePanel::ToggleOjectActive(hide, false);
    UnlockTypePanel::ToggleOjectActive(show, true);
}

void ModeSelectUISetter::Awake() {
    if (setInAwake) SetModeUI();
}

void ModeSelectUISetter::Start() {
    kits::NotificationCenter::DefaultCenter().AddObserver(this, "SetModeUI");
    engine::Ref<ModeSelectUISetter> self(this);
    // The listener can be called for as long as it stays added, so it holds a Ref and tests it.
    sceneLoadedListener_ =
        engine::SceneManager::sceneLoaded().Add([self](engine::Scene&, engine::LoadSceneMode) {
            if (self) kits::NotificationCenter::DefaultCenter().AddObserver(self.get(), "SetModeUI");
        });
    if (!setInAwake) SetModeUI();
}

void ModeSelectUISetter::OnDestroy() {
    if (sceneLoadedListener_) engine::SceneManager::sceneLoaded().Remove(sceneLoadedListener_);
    // 0 marks that no listener is held, as before Start.
    sceneLoadedListener_ = 0;
    kits::NotificationCenter::DefaultCenter().RemoveObserver(this);
}

void ModeSelectUISetter::ModeItems::Describe(engine::TypeBuilder<ModeItems>& t) {
    t.Field("modeType", &ModeItems::modeType);
    t.Field("initAction", &ModeItems::initAction);
    t.Field("items", &ModeItems::items);
}

void ModeSelectUISetter::Describe(engine::TypeBuilder<ModeSelectUISetter>& t) {
    t.Base<engine::Script>();
    t.Field("setInAwake", &ModeSelectUISetter::setInAwake);
    t.Field("modeItems", &ModeSelectUISetter::modeItems);
    t.Method("SetModeUI", static_cast<void (ModeSelectUISetter::*)()>(&ModeSelectUISetter::SetModeUI));
}
