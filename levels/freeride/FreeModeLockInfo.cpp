/*
 * Shows either the unlocked or the locked state of free ride, decided once in Start from ModeInfo.
 * When locked, the star counts are written into three groups of texts.
 */
#include "levels/freeride/FreeModeLockInfo.h"

#include <string>

#include "core/Main.h"
#include "core/records/UserData.h"
#include "economy/unlock/UnlockTypePanel.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Text.h"
#include "levels/modes/ModeInfo.h"

void FreeModeLockInfo::Start() {
    ModeInfo* mode = ModeInfo::GetSington();
    if (mode->UnlockFreeMode()) {
        UnlockTypePanel::ToggleOjectActive(freeModeObj, false);
        // Once unlocked, the tip depends on a second question to ModeInfo; while locked it is
        // hidden.
        UnlockTypePanel::ToggleOjectActive(tip.get(), mode->ShowCanPlayFreeMode());
        return;
    }
    UnlockTypePanel::ToggleOjectActive(tip.get(), false);
    SetStarNumberShow();
}

namespace {
void Show(const std::vector<engine::Ref<engine::Text>>& texts, const std::string& value) {
    // Empty references in the list are skipped, so unused slots do no harm.
    for (const auto& text : texts)
        if (text) text->text = value;
}
}  // namespace

void FreeModeLockInfo::SetStarNumberShow() {
    std::shared_ptr<UserData> user = Main::Sington() ? Main::Sington()->GetUserData() : nullptr;
    // With no user record the target reads 0.
    const std::string target = std::to_string(user ? user->unlockStarsNumber.get() : 0);
    const std::string now = std::to_string(ModeInfo::GetSington()->NowStarNumber());
    Show(destStarNumber, target);
    Show(nowStarNumber, now);
    // With 12 stars and a target of 40 the three groups read "40", "12" and "12/40".
    Show(nowAndDestStarNumber, now + "/" + target);
}

void FreeModeLockInfo::Describe(engine::TypeBuilder<FreeModeLockInfo>& t) {
    t.Base<engine::Script>();
    t.Field("destStarNumber", &FreeModeLockInfo::destStarNumber);
    t.Field("nowStarNumber", &FreeModeLockInfo::nowStarNumber);
    t.Field("nowAndDestStarNumber", &FreeModeLockInfo::nowAndDestStarNumber);
    t.Field("freeModeObj", &FreeModeLockInfo::freeModeObj);
    t.Field("tip", &FreeModeLockInfo::tip);
    t.Method("SetStarNumberShow", &FreeModeLockInfo::SetStarNumberShow);
}
