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
#include "engine/reflect/TypeRegistry.h"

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
