#pragma once
// One-time actions per app version, run once when the façade comes up. The key is stored before
// an action runs, so one that throws is logged and never tried again.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Script.h"

class AppVersionAction : public engine::Script {
public:
    struct VersionAction {
        std::string versionName;
        std::string versionCode;
        std::function<void()> additionAction;
        VersionAction(std::string name, std::string code, std::function<void()> action)
            : versionName(std::move(name)), versionCode(std::move(code)), additionAction(std::move(action)) {}
        std::string prefsKey() const { return "VersionAction (" + versionName + ":" + versionCode + ")"; }
        void CheckAndInvokeVersionAction() const;
        static void CheckAndInvoke(const std::vector<VersionAction>& list);
    };

    void Start() override;
    // This game has no version actions.
    std::vector<VersionAction> SetVersionActions() { return {}; }

    static void Describe(engine::TypeBuilder<AppVersionAction>& t);
};
