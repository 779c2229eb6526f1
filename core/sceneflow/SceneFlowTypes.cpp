/*
 * Enters the script types of the scene flow, menu and sound code, and the enums two of them use,
 * into the engine's reflection. Registration is explicit: a type missing from the list is not
 * picked up from its include alone. Nested enums and helper types come before the class that
 * contains them.
 */
#include "core/sceneflow/SceneFlowTypes.h"

#include "core/sound/BGMStayCtrl.h"
#include "core/sound/ButtonSound.h"
#include "core/sound/ButtonSoundOnClick.h"
#include "core/sceneflow/ChangeScene.h"
#include "core/sceneflow/FadeEffect.h"
#include "core/sceneflow/Loading.h"
#include "core/sceneflow/LoadingAnimate.h"
#include "core/sceneflow/LoadingBar.h"
#include "core/sound/PlaySoundByName.h"
#include "core/sceneflow/SceneLoading.h"
#include "core/sceneflow/SceneLoadingList.h"
#include "core/sceneflow/ScreenSleepManager.h"
#include "core/sound/SoundOpenClose.h"
#include "core/sound/SoundSetting.h"
#include "core/menu/ChangeText.h"
#include "core/menu/ChangeTips.h"
#include "core/menu/CheckExitGame.h"
#include "core/menu/Cover.h"
#include "core/menu/ExitGame.h"
#include "core/menu/HelpCtrl.h"
#include "core/menu/MainBackButton.h"
#include "core/menu/SetScreen.h"
#include "core/sceneflow/SplashScreen.h"
#include "engine/reflect/TypeRegistry.h"

void RegisterSceneFlowTypes(engine::TypeRegistry& registry) {
    // Each enumerator is paired with its text by hand. The text repeats the enumerator's spelling
    // exactly, odd as it is, so renaming one means deciding whether the other may change too.
    engine::RegisterEnum<ExitGame::MoreGameDialogType>(
        {{"TapSperatorMoreGame", ExitGame::MoreGameDialogType::TapSperatorMoreGame},
         {"SplashMoreGameList", ExitGame::MoreGameDialogType::SplashMoreGameList}});
    // SplashImage is a type of its own nested in SplashScreen, so it needs a separate entry ahead
    // of its owner.
    registry.Register<SplashScreen::SplashImage>();
    registry.Register<SplashScreen>();
    registry.Register<Cover>();
    registry.Register<MainBackButton>();
    registry.Register<CheckExitGame>();
    registry.Register<ExitGame>();
    registry.Register<HelpCtrl>();
    registry.Register<ChangeText>();
    registry.Register<ChangeTips>();
    // Goes ahead of SetScreen for the same reason as the dialog enum goes ahead of ExitGame.
    engine::RegisterEnum<SetScreen::SetScreenType>(
        {{"DontSet", SetScreen::SetScreenType::DontSet},
         {"SetMobileResolutionScale", SetScreen::SetScreenType::SetMobileResolutionScale},
         {"SetDesignResolutionScale", SetScreen::SetScreenType::SetDesignResolutionScale}});
    registry.Register<SetScreen>();
    registry.Register<ChangeScene>();
    registry.Register<FadeEffect>();
    // Comes before LoadingBar and LoadingAnimate, which both describe a field that refers to a
    // Loading.
    registry.Register<Loading>();
    registry.Register<LoadingBar>();
    registry.Register<LoadingAnimate>();
    registry.Register<SceneLoadingList>();
    registry.Register<SceneLoading>();
    registry.Register<ScreenSleepManager>();
    registry.Register<SoundSetting>();
    registry.Register<SoundOpenClose>();
    registry.Register<BGMStayCtrl>();
    registry.Register<ButtonSound>();
    registry.Register<ButtonSoundOnClick>();
    registry.Register<PlaySoundByName>();
}
