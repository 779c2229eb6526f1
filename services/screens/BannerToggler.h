#pragma once
// Keeps the banners off a panel that must not be covered: its object locks the network banner
// while it is up (and hides the house banner once), and lets it come back when it goes.
#include "engine/core/GameObject.h"
#include "engine/core/Script.h"

class BannerToggler : public engine::Script {
public:
    bool autoLockBanner = false;
    bool autoUnLockBanner = false;

    void OnEnable() override;
    void OnDisable() override;

    void LockBanner();
    void UnLockBanner();
    static void LockBanner(engine::GameObject* item);
    static void UnLockBanner(engine::GameObject* item);

    static void Describe(engine::TypeBuilder<BannerToggler>& t);
};
