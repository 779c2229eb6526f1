/*
 * Picks a look number from the game mode or the current scene and applies that entry of the
 * weathers list to the map. Start chooses a look at once and then listens for "FreshView" to
 * choose again, until OnDestroy ends the subscription. ChangeWeather does the applying and can
 * also be called directly with a number.
 */
#include "levels/weather/SceneChange.h"

#include "core/Main.h"
#include "core/records/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/resources/Texture2D.h"
#include "engine/render/Terrain.h"
#include "engine/render/TerrainData.h"
#include "kits/notify/NotificationCenter.h"
#include "levels/modes/ModeInfo.h"

void SceneChange::ChangeTextureItem::Describe(engine::TypeBuilder<ChangeTextureItem>& t) {
    t.Field("targetMaterial", &ChangeTextureItem::targetMaterial);
    t.Field("texture", &ChangeTextureItem::texture);
}

void SceneChange::weatherItem::Describe(engine::TypeBuilder<weatherItem>& t) {
    t.Field("weatherName", &weatherItem::weatherName);
    t.Field("changeTextureItem", &weatherItem::changeTextureItem);
    t.Field("terraindata", &weatherItem::terraindata);
}

void SceneChange::Start() {
    FreshView();
    kits::NotificationCenter::DefaultCenter().AddObserver(this, "FreshView");
}

void SceneChange::OnDestroy() {
    kits::NotificationCenter::DefaultCenter().RemoveObserver(this);
}

void SceneChange::FreshView() {
    int look = 0;
    if (ModeInfo::GetSington()->IsInFreeMode()) {
        // Each call tosses again, so a refresh in free ride can change the look: a draw of 49
        // gives snow, 50 the normal look.
        look = engine::Random::Range(0, 100) < 50 ? 1 : 0;
    } else {
        std::shared_ptr<UserData> user = Main::Sington() ? Main::Sington()->GetUserData() : nullptr;
        // Without Main or a user record the map gets the normal look.
        look = user && user->nowScene.get() == kSnowScene ? 1 : 0;
    }
    ChangeWeather(look);
}

void SceneChange::ChangeWeather(int weatherNumber) {
    // Checked before anything is touched, so a map with a single look that is asked for snow stays
    // whole, not half changed.
    if (weatherNumber < 0 || weatherNumber >= static_cast<int>(weathers.size())) {
        engine::LogWarning("SceneChange: no look " + std::to_string(weatherNumber) + " among " +
                               std::to_string(weathers.size()) + "; the map keeps its look",
                           this);
        return;
    }
    const weatherItem& look = weathers[static_cast<size_t>(weatherNumber)];
    for (const ChangeTextureItem& item : look.changeTextureItem)
        if (item.targetMaterial) item.targetMaterial->SetTexture("_MainTex", item.texture);
    // A look without terrain data leaves the terrain as it is, including data set by the look
    // before.
    if (targetTerrain && look.terraindata) targetTerrain->terrainData = look.terraindata;
    // Snow hangs on position 1 in the list, not on weatherName, so the order of the entries
    // matters.
    if (snow && snow->activeSelf() != (weatherNumber == 1)) snow->SetActive(weatherNumber == 1);
}

void SceneChange::Describe(engine::TypeBuilder<SceneChange>& t) {
    t.Base<engine::Script>();
    t.Field("targetTerrain", &SceneChange::targetTerrain);
    t.Field("weathers", &SceneChange::weathers);
    t.Field("snow", &SceneChange::snow);
    t.Method("FreshView", &SceneChange::FreshView);
    t.Method("ChangeWeather", &SceneChange::ChangeWeather);
    t.Method("ChangeTo1", &SceneChange::ChangeTo1);
    t.Method("ChangeTo2", &SceneChange::ChangeTo2);
}
