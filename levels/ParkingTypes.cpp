#include "levels/ParkingTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "levels/CanNotHitTrigger.h"
#include "levels/CarDistanceDetect.h"
#include "levels/CarHitDetect.h"
#include "levels/CarNeedDetect.h"
#include "levels/CtrlDetect.h"
#include "levels/DeadZone.h"
#include "levels/DoubleFlashDetect.h"
#include "levels/EndTriger.h"
#include "levels/FirstCameraDetect.h"
#include "levels/FixItemTrigger.h"
#include "levels/FlashLightDetect.h"
#include "levels/FootprintZone.h"
#include "levels/InGameTimeDetect.h"
#include "levels/KeepMaxSpeedDetect.h"
#include "levels/KeepTimeDetect.h"
#include "levels/LevelsTypes.h"
#include "levels/LowSpeedDetect.h"
#include "levels/OtherMissionTrigger.h"
#include "levels/OutSideTriger.h"
#include "levels/ParkArea.h"
#include "levels/ParkAreaCenterTrigger.h"
#include "levels/ParkCarNode.h"
#include "levels/ParkFaildetect.h"
#include "levels/ParkInfo.h"
#include "levels/ParkTriger.h"
#include "levels/SetCarPositionNode.h"
#include "levels/StarTaskDetector.h"
#include "levels/Tubetrigger.h"
#include "levels/swperDetect.h"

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

    registry.Register<StarTaskDetector>();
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

    registry.Register<SetCarPositionNode>();
    registry.Register<ParkCarNode>();
}
