#pragma once
// The full-screen list of the maker's other games offered at launch and in place of an
// interstitial. A readiness check with a time-out lets the splash show it only when the promoted
// games are ready in time; a show request either shows it (the success callback runs when it is
// closed) or fails at once (the fail callback), so a caller always gets exactly one answer.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "services/promotion/protocol/PromotRecords.h"

class TimeFreezer;
namespace engine {
class Text;
}

namespace PromotSystem {

class PromotMoreGamesList : public engine::Script {
public:
    static constexpr const char* kTemplateName = "PromotMoreGamesList";
    using Callback = std::function<void()>;

    struct ResourceReadyConfig {
        int gameCount = 0;
        std::vector<PromotResourceType> resourceTypes;
        static void Describe(engine::TypeBuilder<ResourceReadyConfig>& t);
    };

    std::vector<engine::Ref<engine::Text>> gameTitles;
    bool destroyToClose = true;
    engine::Ref<TimeFreezer> timeFreezer;
    float hideItemDelay = 0.5f;
    engine::Ref<engine::GameObject> rootItem;
    bool waitForOtherAction = true;
    Callback _showSuccessCallback;
    Callback _showFailCallback;
    float defaultMaxTimeout = 10.0f;
    float currentMaxTimeout = 0.0f;
    bool inCheckShowTimeoutCondition = true;
    float startCheckTime = 0.0f;
    float currentCheckTime = 0.0f;
    bool requireResourceReady = false;
    std::vector<ResourceReadyConfig> landscapeResourceReadyConfig;
    std::vector<ResourceReadyConfig> portraitResourceReadyConfig;

    // The live panel, else one made from its template (kept across scene loads).
    static PromotMoreGamesList* Instance();
    // The live panel only; null when there is none.
    static PromotMoreGamesList* Existing();
    // Outlive any one panel (within a run): the list was ready once, and the start wait.
    static bool& cachePreReadyToShow();
    static float& minWaitForInit();

    bool readyToShow();
    bool InShowingPromotMoregameList() const;
    static float TimeValue();

    void InitWithCheckTimeout() { InitWithCheckTimeout(defaultMaxTimeout); }
    void InitWithCheckTimeout(float maxTimeoutDuratio);
    void ShowAndCheck(Callback showSuccessCallback, Callback showFailCallback, bool forceTimeOut);
    void ShowAndCheckAfterTimeout(Callback success, Callback fail) {
        ShowAndCheck(std::move(success), std::move(fail), false);
    }
    void ShowAndCheckRightNow(Callback success, Callback fail) { ShowAndCheck(std::move(success), std::move(fail), true); }

    bool CheckGameListReadyToShow();
    bool CheckGameResouceReadyCondition();
    void DisplayGameList();
    void CloseGameList();
    void HideItems();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<PromotMoreGamesList>& t);

private:
    void CountDownStartWait();
    void SetPanelActive(bool on);
    bool _readyToShow = false;
    static inline engine::Ref<PromotMoreGamesList> instance;
};

}  // namespace PromotSystem
