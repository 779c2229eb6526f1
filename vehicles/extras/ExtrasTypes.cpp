/*
 * Hands the type registry the vehicle extras together with the camera, helper and inverse
 * kinematics types, with one Register call for each type.
 */
#include "vehicles/extras/ExtrasTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "vehicles/camera/CameraCullByDistanceWithLayer.h"
#include "vehicles/camera/CameraSpcData.h"
#include "vehicles/camera/OrthoCameraSetter.h"
#include "vehicles/camera/ShowCarCameraInfo.h"
#include "vehicles/extras/DriverMan.h"
#include "vehicles/extras/VehicleAdditionBrake.h"
#include "vehicles/extras/WheelFollow.h"
#include "vehicles/helpers/FaceToMainCamera.h"
#include "vehicles/helpers/FixToTarget.h"
#include "vehicles/helpers/RotationAnimation.h"
#include "vehicles/people/AnimatorIKControl.h"

void RegisterExtrasTypes(engine::TypeRegistry& registry) {
    registry.Register<OrthoCameraSetter>();
    registry.Register<CameraCullByDistanceWithLayer>();
    registry.Register<ShowCarCameraInfo>();
    registry.Register<CameraSpcData>();
    registry.Register<CarCameraButton>();
    registry.Register<FaceToMainCamera>();
    registry.Register<FixToTarget>();
    registry.Register<RotateFollow>();
    registry.Register<RotationAnimation>();
    registry.Register<VehicleAdditionBrake>();
    registry.Register<DriverMan>();
    registry.Register<TLJHear>();
    registry.Register<WheelFollow>();
    registry.Register<WheelColliderInfos>();
    registry.Register<IKConfigure>();
    registry.Register<IKHintConfigure>();
    registry.Register<AnimatorIKControl>();
    registry.Register<SetIKPosition>();
}
