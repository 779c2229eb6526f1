#pragma once
// Asks for a store rating once the player has completed enough distinct levels: the completed
// level ids, the ids at the last prompt and the prompt count live in stored settings. The level
// rule reports each won level; the callback it passes (the win panel's buttons) runs exactly once,
// when the prompt closes or at once when none is due.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

class RatemeLevelHandler : public engine::Script {
public:
    static constexpr std::string_view kNowLevelKey = "Rateme_nowLevel";
    static constexpr std::string_view kPreLevelKey = "Rateme_preLevel";
    static constexpr std::string_view kShowCountKey = "Rateme_nowShowRateme";

    int showRatemeLevelInterval = 3;
    bool countLevelOnlyCurrentPlay = false;
    int showRatemeCountLimit = 2;
    bool countLimitOnlyCurrentPlay = true;
    bool hasTwoLevel = true;
    bool onlyShowDiaglogAfterGameCompleteMenu = true;

    std::vector<std::string> nowLevelIds;
    std::vector<std::string> preLevelIds;
    bool canShowDialgoNow = false;
    bool sceneChangeFlagWhileDelay = false;
    std::function<void()> onCloseCallBack;

    // Made from the resource template "RatemeLevelHandler" (or on a new object) when none is alive.
    static RatemeLevelHandler* GetInstance();
    static RatemeLevelHandler* Instance() { return GetInstance(); }
    static RatemeLevelHandler* UnSafeInstance() { return instance.get(); }

    void Awake() override;
    void OnDestroy() override;

    void CompleteLevel(const std::string& levelId, std::function<void()> callBack);
    void CompleteLevelWithoutDialog(const std::string& levelId);
    void ShowRatemeDialogWithCheck(const std::function<void()>& unused = nullptr);
    void ShowRatemeDialog();
    void OnRatemeDialogClose();
    void OnShowRateMe();
    void UpdatePreLevel();
    void AddShowRateMe();
    void ResetRatemeKeys();

    static int PlayedLevelCount();
    static std::string List2String(const std::vector<std::string>& list);
    static std::vector<std::string> String2Array(std::string_view text);
    static void String2List(std::vector<std::string>& list, std::string_view text);

    static void Describe(engine::TypeBuilder<RatemeLevelHandler>& t);

private:
    // Reloads the ids and decides whether a prompt may show now.
    void CheckCanShowRateme();
    void OnSceneLoaded();

    int sceneLoadedListener_ = 0;
    static inline engine::Ref<RatemeLevelHandler> instance;
};
