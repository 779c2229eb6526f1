/*
 * Checks the weather and ambience components by building small scenes, stepping a TestWorld and
 * reading back materials, lights, audio sources and the log. Much of the input is process-wide:
 * prefs, level and user records, the free ride mode, time scale, mixer mute and render settings.
 * Tests therefore set what they depend on first and put the mode, time scale and mute back at the
 * end, while the fixture reloads the shipped data around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Main.h"
#include "core/TimeManager.h"
#include "core/records/GameDataExtensions.h"
#include "core/records/LevelData.h"
#include "core/records/UserData.h"
#include "core/sound/SoundSetting.h"
#include "core/tests/GameDataTestSupport.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Light.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/Texture2D.h"
#include "engine/testing/TestWorld.h"
#include "game/RegisterGameTypes.h"
#include "kits/audiokit/AudioManager.h"
#include "kits/KitTypes.h"
#include "kits/notify/NotificationCenter.h"
#include "levels/modes/ModeInfo.h"
#include "levels/weather/LampCull.h"
#include "levels/weather/LightChange.h"
#include "levels/weather/SceneChange.h"
#include "levels/weather/SceneChanger.h"
#include "levels/weather/SceneSoundPlay.h"
#include "levels/weather/WeatherCtrl.h"
#include "levels/weather/weatherFollow.h"

namespace {

using engine::Color;
using engine::GameObject;

// The world is a member, so it exists before the constructor body registers the types, and it is
// still alive when the destructor body reloads the shipped data. That reload drops edits such as a
// changed weatherSave before the next test.
class Weather : public ::testing::Test {
protected:
    Weather() {
        auto& types = engine::TypeRegistry::Global();
        engine::RegisterEngineTypes(types);
        kits::RegisterKitTypes(types);
        RegisterGameTypes(types);
        UseShippedData();
    }
    ~Weather() override { UseShippedData(); }

    // Each colour carries the shade in different channels, so a preset field applied to the wrong
    // target shows up as a mismatch. A shade of 0.4 gives a skybox of (0.4, 0, 0), a water colour
    // of (0, 0, 0.4) and a light value of 0.8.
    static WeatherData Preset(float shade, bool rain) {
        WeatherData w;
        w.skyBoxColor = Color(shade, 0, 0, 1);
        w.skyColor = Color(0, shade, 0, 1);
        w.waterColor = Color(0, 0, shade, 1);
        w.lightColor = Color(shade, shade, 0, 1);
        w.lightValue = shade * 2;
        w.rain = rain;
        return w;
    }
    // A driving scene's weather: four presets, only the last one rainy.
    SceneChanger* Changer() {
        GameObject* g = GameObject::Create("SceneChanger");
        // The object stays inactive while its fields are filled, so the component first becomes
        // active with its materials, light, rain and presets in place.
        g->SetActive(false);
        auto* changer = g->AddComponent<SceneChanger>();
        changer->sky = std::make_shared<engine::Material>();
        changer->water = std::make_shared<engine::Material>();
        changer->light = GameObject::Create("Sun")->AddComponent<engine::Light>();
        GameObject* rain = GameObject::Create("Rain");
        rain->SetActive(false);
        changer->rain = rain;
        // The shades run 0.2, 0.4, 0.6, 0.8, so no two presets share a colour or light value and
        // an applied index can be recognised by its result.
        for (int i = 0; i < 4; ++i) changer->weatherList.push_back(Preset(0.2f * static_cast<float>(i + 1), i == 3));
        g->SetActive(true);
        return changer;
    }
    // Hands out the shared record itself. The preset test writes weatherSave through it and
    // expects the changer to read that value.
    static std::shared_ptr<LevelData> Level(int n) {
        return GameDataExtensions::TryGetCustom<LevelData>("level" + std::to_string(n));
    }

    engine::TestWorld tw;
};

TEST_F(Weather, TheLevelsStoredPresetIsAppliedAfterATenthOfASecondAndBadIndexesAreClamped) {
    struct Case {
        int stored, applied;
        bool logged;
    };
    // Valid indexes are 0 to 3: a stored 7 becomes 3 and a stored -2 becomes 0, each with a
    // warning, while 3 and 1 pass through silently.
    for (const Case c : {Case{3, 3, false}, Case{1, 1, false}, Case{7, 3, true}, Case{-2, 0, true}}) {
        SCOPED_TRACE(c.stored);
        // The current level must be the same one whose record is edited on the next line, or the
        // changer would read another level's preset.
        engine::Prefs::SetInt("UserData_nowlevel", 2);
        Level(2)->weatherSave = c.stored;
        // The log keeps growing across the cases, so each one compares against its own starting
        // count.
        const size_t warnings = tw.log().Count(engine::LogLevel::Warning);
        // Cleared so that the later skybox check can't be met by what an earlier case left behind.
        engine::RenderSettings::Current().skybox = nullptr;
        SceneChanger* changer = Changer();
        // -1 is no valid index, so it marks that nothing has been applied yet.
        changer->nowWeaher = -1;
        tw.Step(1, 0.05);
        EXPECT_EQ(changer->nowWeaher, -1);  // not yet
        // Brings the total from 0.05 s to 0.2 s, well past the tenth of a second.
        tw.Step(3, 0.05);
        ASSERT_EQ(changer->nowWeaher, c.applied);
        const WeatherData& want = changer->weatherList[static_cast<size_t>(c.applied)];
        const engine::RenderSettings& settings = engine::RenderSettings::Current();
        ASSERT_EQ(settings.skybox, changer->sky);  // the scene's sky became the skybox
        EXPECT_EQ(settings.skybox->GetColor("_Tint"), want.skyBoxColor);
        EXPECT_EQ(settings.ambientSkyColor, want.skyColor);
        EXPECT_EQ(changer->water->GetColor("_horizonColor"), want.waterColor);
        EXPECT_EQ(changer->light->color, want.lightColor);
        EXPECT_EQ(changer->light->intensity, want.lightValue);
        EXPECT_EQ(changer->rain->activeSelf(), c.applied == 3);
        EXPECT_EQ(tw.log().Count(engine::LogLevel::Warning) > warnings, c.logged);
        engine::Destroy(changer->gameObject());
        // One step lets the destruction take effect before the next case builds its own changer.
        tw.Step(1);
    }
}

TEST_F(Weather, SkyExposureFollowsTheSnowSettings) {
    SceneChanger* changer = Changer();
    auto other = std::make_shared<engine::Material>();
    // The skybox in use is deliberately not the changer's own material, which shows which of the
    // two each setting writes to. No step runs in this test, so the delayed preset can't swap the
    // skybox.
    engine::RenderSettings::Current().skybox = other;
    changer->SetNormal();
    EXPECT_FLOAT_EQ(other->GetFloat("_Exposure"), 1.73f);
    changer->SetSmallSnow();
    EXPECT_FLOAT_EQ(other->GetFloat("_Exposure"), 1.15f);
    changer->SetBigSnow();  // the heavy snow darkens the changer's own sky
    EXPECT_FLOAT_EQ(changer->sky->GetFloat("_Exposure"), 0.83f);
    EXPECT_FLOAT_EQ(other->GetFloat("_Exposure"), 1.15f);

    auto* ctrl = GameObject::Create("Ctrl")->AddComponent<WeatherCtrl>();
    ctrl->sky = std::make_shared<engine::Material>();
    ctrl->snow1 = GameObject::Create("LightSnow");
    ctrl->snow2 = GameObject::Create("HeavySnow");
    ctrl->snow1->SetActive(false);
    ctrl->snow2->SetActive(false);
    ctrl->SetBigSnow();
    EXPECT_FLOAT_EQ(ctrl->sky->GetFloat("_Exposure"), 0.83f);
    EXPECT_TRUE(ctrl->snow2->activeSelf());
    EXPECT_FALSE(ctrl->snow1->activeSelf());
}

TEST_F(Weather, TheFirstMapLooksSnowyInTheCareerAndFreeRideTossesACoin) {
    auto* change = GameObject::Create("Look")->AddComponent<SceneChange>();
    auto snowMaterial = std::make_shared<engine::Material>();
    // Look 0 is left empty and look 1 is the snowy one; FreshView picks between them by map or by
    // draw.
    change->weathers.resize(2);
    change->weathers[1].changeTextureItem.push_back({snowMaterial, nullptr});
    change->snow = GameObject::Create("Snow");
    std::shared_ptr<UserData> user = Main::Sington()->GetUserData();
    // scene2 comes first because the snow object is created active: it has to be switched off,
    // then on again.
    for (const char* scene : {"scene2", "scene1"}) {
        user->nowScene = std::string(scene);
        change->FreshView();
        EXPECT_EQ(change->snow->activeSelf(), std::string(scene) == "scene1") << scene;
    }
    // The mode lives in a singleton, so it is switched back below. EXPECT failures don't end the
    // test, so that line is still reached.
    ModeInfo::GetSington()->SetIsFreeMode(true);
    int snowy = 0;
    for (int i = 0; i < 40; ++i) {
        change->FreshView();
        snowy += change->snow->activeSelf();
    }
    // Forty even draws average 20 with a deviation of about 3.2, so the limits lie more than four
    // deviations out and a chance failure is very unlikely.
    EXPECT_GT(snowy, 5);
    EXPECT_LT(snowy, 35);
    ModeInfo::GetSington()->SetIsFreeMode(false);
    change->ChangeWeather(5);  // no such look: logged, nothing changes
    EXPECT_GT(tw.log().Count(engine::LogLevel::Warning), 0u);
}

// The look is the ground's texture: both looks name the same material, so whichever was applied
// last shows, and the snow object is up exactly for the snow look.
TEST_F(Weather, TheLookSwapsTheGroundTextureAndFreeRideFollowsItsDraw) {
    auto* change = GameObject::Create("Look")->AddComponent<SceneChange>();
    auto ground = std::make_shared<engine::Material>();
    auto plain = std::make_shared<engine::Texture2D>(2, 2);
    auto snowy = std::make_shared<engine::Texture2D>(2, 2);
    change->weathers.resize(2);
    change->weathers[0].changeTextureItem.push_back({ground, plain});
    change->weathers[1].changeTextureItem.push_back({ground, snowy});
    change->snow = GameObject::Create("Snow");
    // Checks on every call that the snow object and the ground texture agree, then returns which
    // look is showing, so callers only compare the result with the look they expect.
    const auto snowShows = [&] {
        EXPECT_EQ(change->snow->activeSelf(), ground->mainTexture() == snowy);
        return ground->mainTexture() == snowy;
    };
    std::shared_ptr<UserData> user = Main::Sington()->GetUserData();
    user->nowScene = std::string("scene1");
    tw.Step(1);  // starting applies the look
    EXPECT_TRUE(snowShows());
    user->nowScene = std::string("scene2");
    kits::NotificationCenter::DefaultCenter().PostNotification(nullptr, "FreshView");
    EXPECT_FALSE(snowShows()) << "the notification re-applies the look";

    // Free ride ignores the map: one draw from 0 to 99, snow below 50.
    user->nowScene = std::string("scene1");
    ModeInfo::GetSington()->SetIsFreeMode(true);
    int snowySeeds = 0;
    for (int seed = 1; seed <= 12; ++seed) {
        // The seed is set twice: once to take the draw here and predict the look, then again so
        // that FreshView gets the same number. This holds only while the look is the first thing
        // FreshView draws; another draw before it would break the match.
        engine::Random::InitState(seed);
        const bool want = engine::Random::Range(0, 100) < 50;
        engine::Random::InitState(seed);
        change->FreshView();
        EXPECT_EQ(snowShows(), want) << "seed " << seed;
        snowySeeds += want;
    }
    ModeInfo::GetSington()->SetIsFreeMode(false);
    // Both looks must turn up among the twelve seeds, otherwise a fixed answer could pass.
    EXPECT_GT(snowySeeds, 0);
    EXPECT_LT(snowySeeds, 12);
}

// A scene that lists fewer looks than the map asks for keeps what it shows, with a warning.
TEST_F(Weather, AMissingLookIsLoggedAndLeavesTheMapAsItWas) {
    std::shared_ptr<UserData> user = Main::Sington()->GetUserData();
    auto ground = std::make_shared<engine::Material>();
    auto plain = std::make_shared<engine::Texture2D>(2, 2);
    // scene1 asks for look 1, which is missing in both rounds. scene2 asks for look 0, which
    // exists only in the second round, so only there does the plain texture appear and the snow go
    // down.
    for (const size_t looks : {size_t{0}, size_t{1}}) {
        SCOPED_TRACE(looks);
        GameObject* snow = GameObject::Create("Snow");
        auto* change = GameObject::Create("Look")->AddComponent<SceneChange>();
        change->weathers.resize(looks);
        if (looks > 0) change->weathers[0].changeTextureItem.push_back({ground, plain});
        change->snow = snow;
        // The material is shared by both rounds, so its texture is cleared to make any unwanted
        // change visible.
        ground->SetTexture("_MainTex", nullptr);
        user->nowScene = std::string("scene1");
        const size_t warnings = tw.log().Count(engine::LogLevel::Warning);
        change->FreshView();
        EXPECT_GT(tw.log().Count(engine::LogLevel::Warning), warnings);
        EXPECT_TRUE(snow->activeSelf());
        EXPECT_EQ(ground->mainTexture(), nullptr);
        user->nowScene = std::string("scene2");
        change->FreshView();
        EXPECT_EQ(ground->mainTexture() == plain, looks > 0);
        EXPECT_EQ(snow->activeSelf(), looks == 0);
    }
}

TEST_F(Weather, TheRainFollowsItsTargetAndFallsSilentWhenTimeIsFrozenOrEffectsMuted) {
    GameObject* camera = GameObject::Create("Camera");
    GameObject* rain = GameObject::Create("RainFx");
    auto* follow = rain->AddComponent<weatherFollow>();
    follow->target = camera->transform();
    follow->offset = {0, 10, 0};
    // 4800 samples at 48000 Hz last a tenth of a second, so the rain depends on looping to go on.
    follow->rainSoundclip = engine::AudioClip::Create("rain", 4800, 1, 48000);
    tw.Step(1);
    // The component creates its source itself once it runs. ASSERT stops here because the lines
    // below dereference it.
    ASSERT_TRUE(follow->rainaudio);
    engine::AudioSource* source = follow->rainaudio.get();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop);
    EXPECT_EQ(source->spatialBlend, 0.0f);
    camera->transform()->SetPosition({5, 0, 5});
    tw.Step(1);
    // Target (5, 0, 5) plus offset (0, 10, 0).
    EXPECT_EQ(rain->transform()->position(), engine::Vector3(5, 10, 5));

    TimeManager::SetScale(0.0f);
    tw.Step(1);
    EXPECT_TRUE(source->mute);
    // Time is restored before the mixer is muted, so each cause of silence is tested alone.
    TimeManager::SetScale(1.0f);
    tw.Step(1);
    EXPECT_FALSE(source->mute);
    SoundSetting::SetMixerMuted(true);
    tw.Step(1);
    EXPECT_TRUE(source->mute);
    // The mixer mute is global and would otherwise carry over into later tests.
    SoundSetting::SetMixerMuted(false);
}

// A lamp's pool is off from the start and follows whether any camera sees the lamp.
TEST_F(Weather, TheLampPoolIsProjectedOnlyWhileTheLampIsSeen) {
    GameObject* camera = GameObject::Create("Camera");
    camera->transform()->SetPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>();
    GameObject* lamp = GameObject::Create("Lamp");
    lamp->transform()->SetPosition({0, 0, -30});  // behind the camera
    // The lamp needs a mesh and a renderer, since being seen is a matter of what a camera would
    // draw.
    lamp->AddComponent<engine::MeshFilter>()->sharedMesh = engine::Mesh::CreateBox({1, 1, 1});
    lamp->AddComponent<engine::MeshRenderer>();
    auto* pool = GameObject::Create("Pool")->AddComponent<engine::Projector>();
    lamp->AddComponent<LampCull>()->light = pool;
    tw.Step(2);
    EXPECT_FALSE(pool->enabled());
    // Ten units in front of the camera, which looks along positive z.
    lamp->transform()->SetPosition({0, 0, 0});
    tw.Step(1);
    EXPECT_TRUE(pool->enabled());
    // Level with the origin but 500 units to the side, far outside the view.
    lamp->transform()->SetPosition({500, 0, 0});
    tw.Step(1);
    EXPECT_FALSE(pool->enabled());
}

// Red, green and blue half a second apart, then the same way back to its own colour, for as long
// as it lives; a light destroyed mid-cycle stops it quietly.
TEST_F(Weather, TheDiscoLightRunsItsColoursForwardsAndBack) {
    GameObject* disco = GameObject::Create("Disco");
    auto* light = disco->AddComponent<engine::Light>();
    disco->AddComponent<LightChange>();
    // A step of zero length starts the component without using up cycle time, so the half-second
    // marks below line up with the colour changes.
    tw.Step(1, 0.0);
    // Times are relative: each call moves the clock on from the last one, so the order of the
    // checks is the cycle itself. One full round takes six legs of 0.5 s, 3 s in all.
    auto colourAfter = [&](double seconds) {
        tw.StepSeconds(seconds, 0.05);
        return light->color;
    };
    // Adds up the channel differences and allows a little slack, as stepping by 0.05 s need not
    // land exactly on a colour.
    auto near = [](Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.05f; };
    EXPECT_TRUE(near(colourAfter(0.5), Color::red()));
    EXPECT_TRUE(near(colourAfter(0.5), Color::green()));
    EXPECT_TRUE(near(colourAfter(0.5), Color::blue()));
    EXPECT_TRUE(near(colourAfter(0.5), Color::green()));
    EXPECT_TRUE(near(colourAfter(0.5), Color::red()));
    EXPECT_TRUE(near(colourAfter(0.5), Color::white()));  // its own colour, where the cycle began
    EXPECT_TRUE(near(colourAfter(1.5), Color::blue()));   // and forwards again
    // The pointer is dead from here on, so colourAfter must not be called again. The second that
    // follows spans two colour changes, and only the log is checked.
    engine::DestroyImmediate(light);
    tw.StepSeconds(1.0, 0.05);
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Error), 0u);
}

// The ambient sound plays from the start and every instance stops when the component is switched off.
TEST_F(Weather, TheAmbientSoundPlaysWhileOn) {
    auto* ambient = GameObject::Create("Sea")->AddComponent<SceneSoundPlay>();
    ambient->soundName = "TruckSiren";  // a shipped sound long enough to be playing still
    tw.Step(1);
    kits::AudioManager* audio = kits::AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    EXPECT_TRUE(audio->IsSoundPlaying("TruckSiren"));
    // No step follows, so the sound has to stop within this call and not on a later update.
    ambient->SetEnabled(false);
    EXPECT_FALSE(audio->IsSoundPlaying("TruckSiren"));
}

}  // namespace
