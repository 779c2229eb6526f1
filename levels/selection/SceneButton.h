#pragma once
// One map button of the map screen: its picture, name and lock; a first tap chooses the map, a
// second tap on an unlocked chosen map opens its levels; a locked map can be bought with coins.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "services/SDKComponent.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine
class SceneData;
class UnlockTypePanel;

class SceneButton : public SDKComponent {
public:
    static constexpr const char* kPictureFolder = "Icon/";  // + the record's viewImage
    static constexpr const char* kNotEnoughMoney = "Not enough cash!\nDo you want to buy some?";

    engine::Ref<engine::Text> sceneName;
    engine::Ref<engine::Image> view;
    engine::Ref<engine::Image> lockImage;
    engine::Ref<engine::Image> outLine;
    std::shared_ptr<SceneData> data;
    engine::Ref<UnlockTypePanel> unlockPanel;
    engine::Ref<engine::GameObject> tapToEnter;

    // The map's picture and its name as the buttons show it (upper case).
    static std::shared_ptr<engine::Sprite> Picture(const SceneData& record);
    static std::string ShownName(const SceneData& record);

    void LoadData(const std::shared_ptr<SceneData>& record);
    void OnClick();
    void OnBuy() { BuyYes(); }
    void BuyYes();
    void GoShop();
    void FreashSceneChoose();
    void UnlockSceneSuccess();
    bool Unlocked() const;

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<SceneButton>& t);
};
