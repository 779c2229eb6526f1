#pragma once
// The amounts and names the daily-bonus days show, kept with the window: FreshData writes them
// into the coin day items, so what a day shows is authored in one list.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Sprite;
}
class DailyBonusControl;

class DayBonusData : public engine::Script {
public:
    struct dayData {
        std::string dayname = "DAY1";
        std::shared_ptr<engine::Sprite> moneyicon;
        int money = 0;    // the button reward the day shows
        int aDMoney = 0;  // the video reward the day shows

        static void Describe(engine::TypeBuilder<dayData>& t);
    };

    engine::Ref<DailyBonusControl> dailyBonusControl;
    std::vector<dayData> datDatas;

    void Start() override;
    // Days beyond the list keep their texts (logged).
    void FreshData();

    static void Describe(engine::TypeBuilder<DayBonusData>& t);
};
