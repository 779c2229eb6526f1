#include "economy/garage/Garage.h"

#include "core/Main.h"
#include "core/records/UserData.h"
#include "core/sceneflow/Loading.h"
#include "economy/dialogs/PPAdderCanvas.h"
#include "economy/timers/PPSystem.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "levels/modes/ModeInfo.h"

namespace ozm {

void Garage::OnModePlay() {
    if (std::shared_ptr<UserData> user = Main::Sington()->GetUserData())
        if (!shownCarKey.empty()) user->nowcar = shownCarKey;
    if (ModeInfo::GetSington()->IsInFreeMode()) {
        Loading::LoadScene("ingame", "Loading");
        return;
    }
    PPSystem* stamina = PPSystem::Instance();
    if (stamina && stamina->nowPP > 0) {
        if (engine::Prefs::GetInt("isFirstEnterGame", 0) != 0) {
            Loading::LoadScene("SceneSelect", "Loading");
        } else {
            Loading::LoadScene("ingame", "Loading");
            engine::Prefs::SetInt("isFirstEnterGame", 1);
        }
        return;
    }
    engine::Ref<Garage> self(this);
    PPAdderCanvas::Open([self] {
        if (self) self->OnModePlay();
    });
}

void Garage::Describe(engine::TypeBuilder<Garage>& t) {
    t.Base<engine::Script>();
    t.Field("shownCarKey", &Garage::shownCarKey);
    t.Method("OnModePlay", &Garage::OnModePlay);
}

}  // namespace ozm
