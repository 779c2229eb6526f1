#pragma once
// The menus' free-ride lock panel: the star target while free ride is locked, the tip that it
// is ready once it is unlocked and not yet tried.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class FreeModeLockInfo : public engine::Script {
public:
    std::vector<engine::Ref<engine::Text>> destStarNumber;
    std::vector<engine::Ref<engine::Text>> nowStarNumber;
    std::vector<engine::Ref<engine::Text>> nowAndDestStarNumber;
    std::vector<engine::Ref<engine::GameObject>> freeModeObj;
    engine::Ref<engine::GameObject> tip;

    void Start() override;
    void SetStarNumberShow();

    static void Describe(engine::TypeBuilder<FreeModeLockInfo>& t);
};
