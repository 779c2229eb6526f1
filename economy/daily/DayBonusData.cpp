/*
 * Copies authored names, icons and amounts into the row's coin items. Start only finds the window;
 * FreshData does the copying and must be called separately. DailyBonusControl does not read this
 * list when it pays a claim.
 */
#include "economy/daily/DayBonusData.h"

#include "economy/daily/CoinItem.h"
#include "economy/daily/DailyBonusControl.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/serialize/AssetCodec.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

void DayBonusData::Start() {
    if (!dailyBonusControl) dailyBonusControl = engine::FindObjectOfType<DailyBonusControl>();
}

void DayBonusData::FreshData() {
    DailyBonusControl* window = dailyBonusControl.get();
    if (!window) return;
    const size_t days = window->dayList.size();
    if (datDatas.size() < days)
        engine::LogError("DayBonusData: " + std::to_string(datDatas.size()) + " entries for a row of " +
                             std::to_string(days) + " days",
                         this);
    // Entries pair with days by position, and a day that is not a CoinItem still uses up its
    // entry. With 5 entries for 7 days, the first five are written and the last two stay as they
    // were; surplus entries are ignored.
    for (size_t k = 0; k < days && k < datDatas.size(); ++k) {
        auto* item = dynamic_cast<CoinItem*>(window->dayList[k].get());
        if (!item) continue;
        const dayData& data = datDatas[k];
        if (item->icon) {
            item->icon->sprite = data.moneyicon;
            // Has to follow the sprite assignment, since the size is taken from the current
            // sprite.
            item->icon->SetNativeSize();
        }
        if (item->nomalReward) item->nomalReward->text = "+" + std::to_string(data.money);
        if (item->ADReward) item->ADReward->text = "+" + std::to_string(data.aDMoney);
        if (item->dayText) item->dayText->text = data.dayname;
    }
}

void DayBonusData::dayData::Describe(engine::TypeBuilder<dayData>& t) {
    t.Field("dayname", &dayData::dayname);
    t.Field("moneyicon", &dayData::moneyicon);
    t.Field("money", &dayData::money);
    t.Field("aDMoney", &dayData::aDMoney);
}

void DayBonusData::Describe(engine::TypeBuilder<DayBonusData>& t) {
    t.Base<engine::Script>();
    t.Field("dailyBonusControl", &DayBonusData::dailyBonusControl);
    t.Field("datDatas", &DayBonusData::datDatas);
    t.Method("FreshData", &DayBonusData::FreshData);
}
