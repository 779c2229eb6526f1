/*
 * Hands the type registry the component types a parking level is put together from, in one call.
 * The shared level types go in first, then the bays, zones, detectors and nodes. Among the
 * detectors, base classes stand ahead of the classes whose Describe names them as Base. The
 * function keeps no state of its own; everything it does goes into the registry passed in.
 */
#include "levels/ParkingTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "levels/triggers/CanNotHitTrigger.h"
#include "levels/detectors/CarDistanceDetect.h"
#include "levels/detectors/CarHitDetect.h"
#include "levels/detectors/CarNeedDetect.h"
#include "levels/detectors/CtrlDetect.h"
#include "levels/triggers/DeadZone.h"
#include "levels/detectors/DoubleFlashDetect.h"
#include "levels/triggers/EndTriger.h"
#include "levels/detectors/FirstCameraDetect.h"
#include "levels/triggers/FixItemTrigger.h"
#include "levels/detectors/FlashLightDetect.h"
#include "levels/triggers/FootprintZone.h"
#include "levels/detectors/InGameTimeDetect.h"
#include "levels/detectors/KeepMaxSpeedDetect.h"
#include "levels/detectors/KeepTimeDetect.h"
#include "levels/LevelsTypes.h"
#include "levels/detectors/LowSpeedDetect.h"
#include "levels/triggers/OtherMissionTrigger.h"
#include "levels/triggers/OutSideTriger.h"
#include "levels/triggers/ParkArea.h"
#include "levels/triggers/ParkAreaCenterTrigger.h"
#include "levels/nodes/CranOnItemNode.h"
#include "levels/nodes/GetBodyNode.h"
#include "levels/nodes/ParkCarNode.h"
#include "levels/nodes/ParkCarOnItemNode.h"
#include "levels/nodes/UnlockBodyNode.h"
#include "levels/detectors/ParkFaildetect.h"
#include "levels/hud/ParkInfo.h"
#include "levels/triggers/ParkTriger.h"
#include "levels/nodes/SetCarPositionNode.h"
#include "levels/detectors/StarTaskDetector.h"
#include "levels/triggers/Tubetrigger.h"
#include "levels/detectors/swperDetect.h"

// A new component type needs its own line here as well as its Describe. Put it below the type it
// names as Base, as the existing detector lines do.
void RegisterParkingTypes(engine::TypeRegistry& registry) {
    // The nodes build on the mission node types.
    RegisterLevelsTypes(registry);

    registry.Register<ParkTriger>();
    registry.Register<ParkInfo>();
    registry.Register<ParkArea>();
    registry.Register<ParkAreaCenterTrigger>();

    registry.Register<FootprintZone>();
    registry.Register<OtherMissionTrigger>();
    registry.Register<CanNotHitTrigger>();
    registry.Register<DeadZone>();
    registry.Register<Tubetrigger>();
    registry.Register<EndTriger>();
    registry.Register<OutSideTriger>();
    registry.Register<FixItemTrigger>();

    // StarTaskDetector is the Base named by the detectors below, directly or through
    // KeepTimeDetect. Its Judge is pure virtual, so it can't be created as a component itself.
    registry.Register<StarTaskDetector>();
    // KeepTimeDetect is abstract too. FirstCameraDetect, swperDetect, KeepMaxSpeedDetect and
    // DoubleFlashDetect name it as their Base, so it stands ahead of all four.
    registry.Register<KeepTimeDetect>();
    registry.Register<CarDistanceDetect>();
    registry.Register<FirstCameraDetect>();
    registry.Register<swperDetect>();
    registry.Register<KeepMaxSpeedDetect>();
    registry.Register<DoubleFlashDetect>();
    registry.Register<FlashLightDetect>();
    registry.Register<CtrlDetect>();
    registry.Register<CarNeedDetect>();
    registry.Register<CarHitDetect>();
    registry.Register<ParkFaildetect>();
    registry.Register<InGameTimeDetect>();
    registry.Register<LowSpeedDetect>();

    // These rely on the mission node types that RegisterLevelsTypes has already added above.
    registry.Register<SetCarPositionNode>();
    registry.Register<ParkCarNode>();
    registry.Register<GetBodyNode>();
    registry.Register<UnlockBodyNode>();
    registry.Register<CranOnItemNode>();
    registry.Register<ParkCarOnItemNode>();
}
