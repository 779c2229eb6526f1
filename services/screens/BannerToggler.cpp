/*
 * Turns the enabling and disabling of an object into a banner lock taken and released in that
 * object's name, each only if its flag is set. Other code can lock for an object of its choice
 * through the static forms, which the member forms also use.
 */
#include "services/screens/BannerToggler.h"

#include "engine/reflect/TypeBuilder.h"
#include "services/SDKManager.h"

void BannerToggler::OnEnable() {
    if (autoLockBanner) LockBanner();
}

void BannerToggler::OnDisable() {
    if (autoUnLockBanner) UnLockBanner();
}

void BannerToggler::LockBanner() {
    LockBanner(gameObject());
}

void BannerToggler::UnLockBanner() {
    UnLockBanner(gameObject());
}

void BannerToggler::LockBanner(engine::GameObject* item) {
    SDKManager::LockBanner(item);
}

void BannerToggler::UnLockBanner(engine::GameObject* item) {
    SDKManager::UnLockBanner(item);
}

void BannerToggler::Describe(engine::TypeBuilder<BannerToggler>& t) {
    t.Base<engine::Script>();
    t.Field("autoLockBanner", &BannerToggler::autoLockBanner);
    t.Field("autoUnLockBanner", &BannerToggler::autoUnLockBanner);
    using Own = void (BannerToggler::*)();
    // LockBanner and UnLockBanner are overloaded, so a bare member address is ambiguous; the cast
    // picks the form without arguments.
    t.Method("LockBanner", static_cast<Own>(&BannerToggler::LockBanner));
    t.Method("UnLockBanner", static_cast<Own>(&BannerToggler::UnLockBanner));
}
