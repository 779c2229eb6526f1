#pragma once
// An offer to unlock every record of a list at once (all cars, all maps, all levels) through its
// own unlock panel. It shows only while something of its list is still locked; a successful unlock
// marks every record owned inside the panel's purchase transaction, so the coins and the unlocks
// are stored together, then tells the screen and the other offers ("PurchaseRewardEvent"). The
// offer keeps the panel's purchasable state in step with its list, so a second purchase of an
// already complete list takes no coins.
#include <memory>
#include <string>
#include <vector>

#include "economy/unlock/UnlockTypePanel.h"
#include "engine/core/Ref.h"
#include "kits/notify/NotificationCenter.h"
#include "services/AnalyticsEvent.h"

template <class T>
class UnlockAllItems_Base : public AnalyticsEvent {
public:
    engine::Ref<UnlockTypePanel> unlockTypePanel;
    std::vector<std::string> unlockSuccessMessages{""};
    // The screen's own list, handed over by the screen.
    std::vector<std::shared_ptr<T>> allDatas;

    void Start() override {
        if (unlockTypePanel) {
            unlockTypePanel->UpdatePriceTexts();
            unlockTypePanel->SetUnlockAnalyticsAction(analyticsKeyWord);
            engine::Ref<UnlockAllItems_Base> self(this);
            unlockTypePanel->SetUnlockSuccessCallback(
                [self] {
                    if (self) self->UnlockAllSuccess();
                },
                nullptr);
        }
        kits::NotificationCenter::DefaultCenter().AddObserver(this, "PurchaseRewardEvent");
        FreshState();
    }
    void OnDestroy() override { kits::NotificationCenter::DefaultCenter().RemoveObserver(this); }

    void SetDatas(std::vector<std::shared_ptr<T>> list) {
        allDatas = std::move(list);
        FreshState();
    }
    void FreshState() {
        const bool show = IsInShowCondition();
        if (unlockTypePanel) unlockTypePanel->SetPurchasable(show);
        if (gameObject()->activeSelf() != show) gameObject()->SetActive(show);
    }
    virtual bool IsInShowCondition() { return HasLockItems(allDatas); }
    static bool HasLockItems(const std::vector<std::shared_ptr<T>>& list) {
        for (const auto& record : list)
            if (record && !record->isunlcok) return true;
        return false;
    }
    void PurchaseRewardEvent() { FreshState(); }
    virtual void SetItemUnlock(const std::shared_ptr<T>& data) {
        if (data) data->isunlcok = true;
    }
    virtual void UnlockAllSuccess() {
        for (const auto& record : std::vector<std::shared_ptr<T>>(allDatas)) SetItemUnlock(record);
        for (const std::string& message : unlockSuccessMessages)
            kits::NotificationCenter::DefaultCenter().PostNotification(this, message);
        FreshState();
        kits::NotificationCenter::DefaultCenter().PostNotification(this, "PurchaseRewardEvent");
    }

protected:
    template <class D>
    static void DescribeBase(engine::TypeBuilder<D>& t) {
        t.template Base<AnalyticsEvent>();
        t.Field("unlockTypePanel", &D::unlockTypePanel);
        t.Field("unlockSuccessMessages", &D::unlockSuccessMessages);
        t.Method("PurchaseRewardEvent", &D::PurchaseRewardEvent);
        t.Method("FreshState", &D::FreshState);
        t.Method("UnlockAllSuccess", &D::UnlockAllSuccess);
    }
};
