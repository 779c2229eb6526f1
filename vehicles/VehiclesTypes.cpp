#include "vehicles/VehiclesTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "vehicles/AccelerometerAxis.h"
#include "vehicles/CameraTouchCtrl.h"
#include "vehicles/CarAudioDeal.h"
#include "vehicles/CarBackCameraDeal.h"
#include "vehicles/CarControlUI.h"
#include "vehicles/CarInsideRadio.h"
#include "vehicles/CarLightsCtrl.h"
#include "vehicles/CarMachineCtrl.h"
#include "vehicles/CtrlChoose.h"
#include "vehicles/DirCtrl.h"
#include "vehicles/DpadAxis.h"
#include "vehicles/HoldButton.h"
#include "vehicles/HudTouchDispatcher.h"
#include "vehicles/MobileButtonDirHandle.h"
#include "vehicles/OverrideOmbraCamera.h"
#include "vehicles/SmoothFollow.h"
#include "vehicles/SmoothFollowCarBack.h"
#include "vehicles/SmoothFollowData.h"
#include "vehicles/SteeringWheel.h"
#include "vehicles/ThrottleCtrl1.h"
#include "vehicles/TruckUi.h"
#include "vehicles/UICompatibility.h"
#include "vehicles/UseCarBackCameraTrigger.h"
#include "vehicles/Velmora.h"
#include "vehicles/ozm/DpadAxis.h"

void RegisterVehiclesTypes(engine::TypeRegistry& registry) {
    engine::RegisterEnum<Velmora::CarItemTexType>(
        {{"Texture", Velmora::CarItemTexType::Texture}, {"Color", Velmora::CarItemTexType::Color}});
    engine::RegisterEnum<CameraMotionType>(
        {{"Axle3LerpMode", CameraMotionType::Axle3LerpMode}, {"AxleSingleLerpMode", CameraMotionType::AxleSingleLerpMode}});
    engine::RegisterEnum<SmoothFollowUpdateType>({{"Update", SmoothFollowUpdateType::Update},
                                                  {"LateUpdate", SmoothFollowUpdateType::LateUpdate},
                                                  {"FixedUpdate", SmoothFollowUpdateType::FixedUpdate}});
    registry.Register<SmoothFollowData>();

    // Player vehicle.
    registry.Register<Velmora>();
    registry.Register<TruckUi>();
    registry.Register<CarMachineCtrl>();
    registry.Register<CarInsideRadio>();
    registry.Register<CarLightsCtrl>();
    registry.Register<CarAudioDeal>();

    // Touch controls.
    registry.Register<CarControlUI>();
    registry.Register<CtrlChoose>();
    registry.Register<DirCtrl>();
    registry.Register<HoldButton>();
    registry.Register<MobileButtonDirHandle>();
    registry.Register<AccelerometerAxis>();
    registry.Register<SteeringWheel>();
    registry.Register<DpadAxis>();
    registry.Register<ozm::DpadAxis>();
    registry.Register<HudTouchDispatcher>();
    registry.Register<ThrottleCtrl1>();
    registry.Register<UICompatibility>();

    // Cameras.
    registry.Register<SmoothFollow>();
    registry.Register<OverrideOmbraCamera>();
    registry.Register<SmoothFollowCarBack>();
    registry.Register<CarBackCameraDeal>();
    registry.Register<UseCarBackCameraTrigger>();
    registry.Register<CameraTouchCtrl>();
}
