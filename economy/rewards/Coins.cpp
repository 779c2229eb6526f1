/*
 * Polls the coin total on a timer instead of listening for changes, so the label can trail a
 * change by up to half a second.
 */
#include "economy/rewards/Coins.h"

#include <string>

#include "core/Main.h"
#include "core/records/UserData.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Text.h"
#include "ui/panels/WidgetManager.h"

void Coins::Start() {
    // The string must match the method's name as registered in Describe.
    InvokeRepeating("FreashCoins", 0.01f, 0.5f);
}

void Coins::FreashCoins() {
    std::shared_ptr<UserData> user = Main::Sington()->GetUserData();
    // Without a label or user record the old text stays.
    if (text && user) text->text = std::to_string(user->money.get());
}

void Coins::OnShop() {
    if (auto* stack = Norvik::Widget::WidgetManager::Instance())
        stack->Push(Norvik::Widget::WidgetName::ShopPanel, true, true, false, false, true);
}

void Coins::Describe(engine::TypeBuilder<Coins>& t) {
    t.Base<engine::Script>();
    t.Field("text", &Coins::text);
    t.Method("FreashCoins", &Coins::FreashCoins);
    t.Method("OnShop", &Coins::OnShop);
}
