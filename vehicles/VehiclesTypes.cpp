/*
 * Registers the vehicle module's enums and script classes with the engine's type registry. One
 * function does it, group by group: the enums and follow data for the cameras, the player vehicle,
 * trailers, joint items, crane, touch controls and cameras. It then passes the same registry to
 * four further functions for traffic, minimap, extras and forklift. Nothing is discovered
 * automatically.
 */
#include "vehicles/VehiclesTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "vehicles/controls/AccelerometerAxis.h"
#include "vehicles/camera/CameraTouchCtrl.h"
#include "vehicles/cab/CarAudioDeal.h"
#include "vehicles/camera/CarBackCameraDeal.h"
#include "vehicles/controls/CarControlUI.h"
#include "vehicles/cab/CarInsideRadio.h"
#include "vehicles/cab/CarLightsCtrl.h"
#include "vehicles/cab/CarMachineCtrl.h"
#include "vehicles/controls/CtrlChoose.h"
#include "vehicles/controls/DirCtrl.h"
#include "vehicles/controls/DpadAxis.h"
#include "vehicles/controls/HoldButton.h"
#include "vehicles/controls/HudTouchDispatcher.h"
#include "vehicles/controls/MobileButtonDirHandle.h"
#include "vehicles/camera/OverrideOmbraCamera.h"
#include "vehicles/camera/SmoothFollow.h"
#include "vehicles/camera/SmoothFollowCarBack.h"
#include "vehicles/camera/SmoothFollowData.h"
#include "vehicles/controls/SteeringWheel.h"
#include "vehicles/controls/ThrottleCtrl1.h"
#include "vehicles/cab/TruckUi.h"
#include "vehicles/controls/UICompatibility.h"
#include "vehicles/camera/UseCarBackCameraTrigger.h"
#include "vehicles/Velmora.h"
#include "vehicles/crane/CargoBox.h"
#include "vehicles/crane/CargoRandomSkin.h"
#include "vehicles/crane/Cargocontrol.h"
#include "vehicles/crane/ConnectCargoToDisc.h"
#include "vehicles/crane/ContainerArea.h"
#include "vehicles/crane/CranControlAI.h"
#include "vehicles/crane/CraneControl.h"
#include "vehicles/crane/CraneLimitTrigger.h"
#include "vehicles/crane/CraneLimitTriggerCombos.h"
#include "vehicles/crane/CraneOperator.h"
#include "vehicles/crane/DiscControl.h"
#include "vehicles/joints/JointItemConfigure.h"
#include "vehicles/joints/JointItemParallelAction.h"
#include "vehicles/joints/JointItemSequenceAction.h"
#include "vehicles/joints/JointItemTargetPercentControl.h"
#include "vehicles/joints/LineItem.h"
#include "vehicles/joints/MoveLocalItem.h"
#include "vehicles/joints/RotateLocalItem.h"
#include "vehicles/joints/ScaleLocalItem.h"
#include "vehicles/joints/TowardSupportItem.h"
#include "vehicles/trailers/ConnectBodyToTruck.h"
#include "vehicles/trailers/GoodTriger.h"
#include "vehicles/trailers/ItemsShow.h"
#include "vehicles/trailers/Trailer.h"
#include "vehicles/ozm/DpadAxis.h"
#include "vehicles/extras/ExtrasTypes.h"
#include "vehicles/forklift/ForkliftTypes.h"
#include "vehicles/minimap/MiniMapTypes.h"
#include "vehicles/traffic/TrafficTypes.h"

// Including a header is not enough: a class is registered by this function only if it is named
// below. A new one therefore needs both its include and its line, placed with its group.
void RegisterVehiclesTypes(engine::TypeRegistry& registry) {
    // Pairs each enumerator with its text. The text is written by hand, so renaming an enumerator
    // in C++ leaves the text as it was, and an enumerator added later has no text until it is
    // listed here.
    engine::RegisterEnum<Velmora::CarItemTexType>(
        {{"Texture", Velmora::CarItemTexType::Texture}, {"Color", Velmora::CarItemTexType::Color}});
    engine::RegisterEnum<CameraMotionType>(
        {{"Axle3LerpMode", CameraMotionType::Axle3LerpMode}, {"AxleSingleLerpMode", CameraMotionType::AxleSingleLerpMode}});
    // Names when a follow camera does its work. The joint items have a similar enum of their own
    // further down, but the texts differ: FixedUpdate here, Fixed there. A text meant for one is
    // not an entry of the other.
    engine::RegisterEnum<SmoothFollowUpdateType>({{"Update", SmoothFollowUpdateType::Update},
                                                  {"LateUpdate", SmoothFollowUpdateType::LateUpdate},
                                                  {"FixedUpdate", SmoothFollowUpdateType::FixedUpdate}});
    // Registered beside the camera enums rather than in the camera group near the end.
    registry.Register<SmoothFollowData>();

    // Player vehicle.
    registry.Register<Velmora>();
    registry.Register<TruckUi>();
    registry.Register<CarMachineCtrl>();
    registry.Register<CarInsideRadio>();
    registry.Register<CarLightsCtrl>();
    registry.Register<CarAudioDeal>();

    // Trailers and hitched bodies.
    registry.Register<Trailer>();
    registry.Register<ItemsShow>();
    registry.Register<ConnectBodyToTruck>();
    registry.Register<GoodTriger>();

    // Joint items that move the machines' parts.
    engine::RegisterEnum<JointItems::UpdateType>({{"Normal", JointItems::UpdateType::Normal},
                                                  {"IgnoreTimeScale", JointItems::UpdateType::IgnoreTimeScale},
                                                  {"Fixed", JointItems::UpdateType::Fixed}});
    // The joint classes are split between the JointItems namespace and the global one, so the
    // qualifier has to be checked for each when adding or moving a line.
    registry.Register<JointItems::JointItemConfigure>();
    registry.Register<JointItems::JointItemParallelAction>();
    // JointItem has no include of its own above; its declaration arrives through another header.
    // Removing a joint include that looks unneeded can break this line.
    registry.Register<JointItems::JointItem>();
    // MoveLocalItem and ScaleLocalItem are global, while RotateLocalItem between them is in
    // JointItems.
    registry.Register<MoveLocalItem>();
    registry.Register<JointItems::RotateLocalItem>();
    registry.Register<ScaleLocalItem>();
    registry.Register<JointItems::LineItem>();
    registry.Register<JointItems::TowardSupportItem>();
    registry.Register<JointItems::JointItemSequenceAction>();
    registry.Register<JointItems::JointItemTargetPercentControl>();

    // The crane, its limits and its cargo.
    registry.Register<CraneLimitTrigger>();
    registry.Register<CraneLimitTriggerCombos>();
    registry.Register<CargoBox>();
    registry.Register<Cargocontrol>();
    registry.Register<CargoRandomSkin>();
    registry.Register<ConnectCargoToDisc>();
    registry.Register<ContainerArea>();
    registry.Register<DiscControl>();
    registry.Register<CraneControl>();
    registry.Register<CraneOperator>();
    registry.Register<CranControlAI>();

    // Touch controls.
    registry.Register<CarControlUI>();
    registry.Register<CtrlChoose>();
    registry.Register<DirCtrl>();
    registry.Register<HoldButton>();
    registry.Register<MobileButtonDirHandle>();
    registry.Register<AccelerometerAxis>();
    registry.Register<SteeringWheel>();
    // The global DpadAxis, a different class from the one in the ozm namespace on the next line.
    // They come from two headers with the same file name in different folders, so both includes
    // are needed.
    registry.Register<DpadAxis>();
    // Without the qualifier this would register the global class a second time and leave this one
    // out.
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
    // The remaining groups keep their own lists. Traffic, minimap, extras and forklift classes
    // belong in those functions, not here, and they are added after everything above.
    RegisterTrafficTypes(registry);
    RegisterMiniMapTypes(registry);
    RegisterExtrasTypes(registry);
    RegisterForkliftTypes(registry);
}
