/*
 * Counts a visit as the day's claim and shows it on a row of day items. Start parks the window out
 * of view, and ShowWindow fills the row through FreashData before moving it back. FreashData
 * stores the new index and day before it touches an item, so closing the window during the
 * animation loses nothing.
 */
#include "economy/daily/DailyBonusCtrl.h"

#include <algorithm>
#include <cstdint>

#include "economy/daily/CalendarDay.h"
#include "economy/daily/DayItem.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsTransaction.h"
#include "engine/reflect/TypeBuilder.h"

void DailyBonusCtrl::Start() {
    transform()->SetLocalPosition({0, -10000, 0});
    Invoke("ShowWindow", 1.0f);
}

void DailyBonusCtrl::ShowWindow() {
    FreashData();
    transform()->SetLocalPosition({0, 0, 0});
}

DayItem* DailyBonusCtrl::Item(int index) const {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)].get() : nullptr;
}

void DailyBonusCtrl::FreashData() {
    const std::int64_t today = CalendarToday();
    int a = engine::Prefs::GetInt(kShownDayKey, -1);
    const std::int64_t b = engine::Prefs::GetInt(kClaimDayKey, 0);
    // Today's visit happened, or the clock is behind it: show the days taken so far, move nothing.
    if (b >= today) {
        // A stored index of -1 means no day was taken yet, and the loop then marks none.
        for (int k = 0; k <= a; ++k)
            if (DayItem* item = Item(k)) item->SetToHasGet();
        return;
    }
    {
        engine::PrefsTransaction visit;
        // With 5 days, a visit the day after index 2 gives 3, and one after index 4 wraps to -1
        // and then 0. A missed day also gives 0.
        if (a + 1 >= days) a = -1;
        a = today - b == 1 ? a + 1 : 0;
        engine::Prefs::SetInt(kShownDayKey, a);
        engine::Prefs::SetInt(kClaimDayKey, static_cast<int>(today));
    }
    for (int k = 0; k < a; ++k)
        if (DayItem* item = Item(k)) item->SetToHasGet();
    if (DayItem* item = Item(a))
        item->ShowAnimate();
    else
        engine::LogWarning("DailyBonusCtrl: day " + std::to_string(a) + " is not in the row", this);
    if (closeButton) {
        closeButton->SetActive(false);
        Invoke("ShowCloseButton", 1.0f);
    }
}

void DailyBonusCtrl::ShowCloseButton() {
    if (closeButton) closeButton->SetActive(true);
}

void DailyBonusCtrl::Close() {
    engine::Destroy(gameObject());
}

// Turns true when FreashData stores the visit, a second after Start, not at the moment the window
// is created.
bool DailyBonusCtrl::IsGot() {
    return engine::Prefs::GetInt(kClaimDayKey, 0) == CalendarToday();
}

void DailyBonusCtrl::Describe(engine::TypeBuilder<DailyBonusCtrl>& t) {
    t.Base<engine::Script>();
    t.Field("list", &DailyBonusCtrl::list);
    t.Field("days", &DailyBonusCtrl::days);
    t.Field("closeButton", &DailyBonusCtrl::closeButton);
    t.Method("ShowWindow", &DailyBonusCtrl::ShowWindow);
    t.Method("FreashData", &DailyBonusCtrl::FreashData);
    t.Method("ShowCloseButton", &DailyBonusCtrl::ShowCloseButton);
    t.Method("Close", &DailyBonusCtrl::Close);
}
