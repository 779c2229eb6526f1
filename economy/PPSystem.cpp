/*
 * Copies the stamina numbers from the user record on first use and writes the points back after
 * each use. Without a record the built-in defaults stay and changes live only in this object.
 */
#include "economy/PPSystem.h"

#include "core/GameDataExtensions.h"
#include "core/Main.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"

PPSystem* PPSystem::Instance() {
    // The Ref turns false when the scene takes the object away, so the next call builds and loads
    // a new one.
    if (!single) {
        engine::GameObject* object = engine::GameObject::Create("PPSystem");
        single = object->AddComponent<PPSystem>();
        single->Init();
    }
    return single.get();
}

void PPSystem::Init() {
    std::shared_ptr<UserData> user = Main::Sington()->GetUserData();
    if (GameDataExtensions::IsNullOrEmpty(user)) {
        engine::LogError("PPSystem: no user record, stamina stays at " + std::to_string(nowPP));
        return;
    }
    nowPP = user->gamePP;
    maxPP = user->maxPP;
    onePPAddTime = user->ppAddTime;
}

void PPSystem::UsePP(int value) {
    nowPP -= value;
    SaveData();
}

void PPSystem::SaveData() {
    std::shared_ptr<UserData> user = Main::Sington()->GetUserData();
    if (GameDataExtensions::IsNullOrEmpty(user)) {
        engine::LogError("PPSystem: no user record, stamina not stored");
        return;
    }
    // Only the points go back; capacity and period are just read.
    user->gamePP = nowPP;
}

void PPSystem::Describe(engine::TypeBuilder<PPSystem>& t) {
    t.Base<engine::Script>();
    t.Field("nowPP", &PPSystem::nowPP);
    t.Field("maxPP", &PPSystem::maxPP);
    t.Field("onePPAddTime", &PPSystem::onePPAddTime);
}
