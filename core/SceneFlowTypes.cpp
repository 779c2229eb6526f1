/*
 * Enters the scene change, loading, fade, screen sleep and sound classes in the type registry that
 * the caller passes in. It is one flat list without conditions or state.
 */
#include "core/SceneFlowTypes.h"

#include "core/BGMStayCtrl.h"
#include "core/ButtonSound.h"
#include "core/ButtonSoundOnClick.h"
#include "core/ChangeScene.h"
#include "core/FadeEffect.h"
#include "core/Loading.h"
#include "core/LoadingAnimate.h"
#include "core/LoadingBar.h"
#include "core/PlaySoundByName.h"
#include "core/SceneLoading.h"
#include "core/SceneLoadingList.h"
#include "core/ScreenSleepManager.h"
#include "core/SoundOpenClose.h"
#include "core/SoundSetting.h"
#include "engine/reflect/TypeRegistry.h"

// Nothing here is discovered automatically: a class added to this group needs its header included
// above and its own Register line below.
void RegisterSceneFlowTypes(engine::TypeRegistry& registry) {
    registry.Register<ChangeScene>();
    registry.Register<FadeEffect>();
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
