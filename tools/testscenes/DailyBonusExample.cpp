#include "tools/testscenes/DailyBonusExample.h"

#include "economy/daily/CalendarDay.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsTransaction.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/serialize/Instantiate.h"

void DailyBonusExample::OnOpen() { engine::InstantiatePath(kWindowTemplate); }

void DailyBonusExample::OneDayLater() {
    // The daily bonus keeps its day as a calendar day number (it counts across New Year), so the
    // day written here is one it reads back.
    const auto day = static_cast<int>(CalendarToday() - d);
    ++d;
    {
        engine::PrefsTransaction both;
        engine::Prefs::SetInt("HasGotReward", 0);
        engine::Prefs::SetInt("NowDay", day);
    }
    engine::Log("OneDayLater", this);
}

void DailyBonusExample::Describe(engine::TypeBuilder<DailyBonusExample>& t) {
    t.Base<engine::Script>();
    t.Field("d", &DailyBonusExample::d);
    t.Method("OnOpen", &DailyBonusExample::OnOpen);
    t.Method("OneDayLater", &DailyBonusExample::OneDayLater);
}
