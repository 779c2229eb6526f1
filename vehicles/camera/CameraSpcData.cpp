/*
 * Registers the fields of two plain data holders, a list of strings and a single string, under
 * their names.
 */
#include "vehicles/camera/CameraSpcData.h"

#include "engine/reflect/TypeBuilder.h"

void CameraSpcData::Describe(engine::TypeBuilder<CameraSpcData>& t) {
    t.Base<engine::Script>();
    t.Field("list", &CameraSpcData::list);
}

void CarCameraButton::Describe(engine::TypeBuilder<CarCameraButton>& t) {
    t.Base<engine::Script>();
    t.Field("cameraName", &CarCameraButton::cameraName);
}
