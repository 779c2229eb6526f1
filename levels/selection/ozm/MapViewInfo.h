#pragma once
// The older screens' map picture: the same as the newer one.
#include "levels/selection/MapViewInfo.h"

namespace ozm {

class MapViewInfo : public ::MapViewInfo {
public:
    static void Describe(engine::TypeBuilder<MapViewInfo>& t);
};

}  // namespace ozm
