#pragma once
// One level button of the level grid: number, lock, stars and the cup of a three-star level
// (animated the first time it is seen); a tap on an unlocked level chooses it.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

class LevelIcon : public engine::Script {
public:
    static constexpr const char* kCupShownKeyPrefix = "levelShowCupAnim";

    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Image> lockimage;
    std::vector<engine::Ref<engine::Image>> stars;
    int level = 0;
    int wheather = 0;
    int starCount = 0;
    bool islock = false;
    engine::Ref<engine::Image> starImage;
    std::shared_ptr<engine::Sprite> choosedbgSprite;
    std::shared_ptr<engine::Sprite> nomalbgSprite;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> bgquan;
    bool choosed = false;
    engine::Ref<engine::GameObject> cup;
    engine::Ref<engine::GameObject> starRoot;

    void SetLock();
    void SetUnLock();
    void SetChoosed();
    void SetUnChoosed();
    void PlayGetCupAnim();
    void OnClick();

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<LevelIcon>& t);

private:
    void StopBackgroundTweens();
};
