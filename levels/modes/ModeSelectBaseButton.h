#pragma once
// A button of the mode panel: shows its mode's name, lock state and selection, and plays the
// mode. The kinds (career, free ride, level) answer whether they are unlocked and current and
// how they are played.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "economy/unlock/UnlockTypePanel.h"

namespace engine {
class Text;
}

class ModeSelectBaseButton : public engine::Script {
public:
    bool debugUnlock = false;
    std::string modeName;
    std::vector<engine::Ref<engine::Text>> modeNameTexts;
    bool autoEnterModeAfterUnlock = false;
    engine::Ref<engine::Text> unlockStateDescribleText;
    std::string lockDescribleFormat = "Unlock {0} Now?";
    std::string hasUnLockDescribleFormat = "{0} Unlocked";
    engine::Ref<UnlockTypePanel> unLockType;
    UnlockItemData unLockItemPrice;  // the unlock kinds allowed and the coin price
    std::vector<engine::Ref<engine::GameObject>> lockStateItems;
    std::vector<engine::Ref<engine::GameObject>> hasUnLockStateItems;
    std::vector<engine::Ref<engine::GameObject>> selectFlags;
    std::vector<engine::Ref<engine::GameObject>> unSelectFlags;

    virtual bool isUnlock() const { return false; }
    virtual void SetIsUnlock(bool) {}
    virtual bool IsCurrentMode() const { return false; }
    virtual void PlayMode();
    virtual void SaveChangeMode();

    void FreshModeInfo();
    void FreshSelectState(bool flag);
    void FreshModeNameText();
    void UnlockSuccess();
    void PurchaseRewardEvent() {}
    void RefreshModeData() {}
    static void LoadGameScene(std::string_view sceneName);

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<ModeSelectBaseButton>& t);

protected:
    // Whether an unlock can be stored for this kind of mode; one that cannot is never sold.
    virtual bool Unlockable() const { return false; }
    // The garage routes the player on (map screen, drive or stamina refill).
    static void PlayInGarage();
};
