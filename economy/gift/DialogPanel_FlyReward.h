#pragma once
// The gift's dialog: a question with yes and no (watch a video for the gift) or a tip with OK (the
// reward won, or no video to watch). It opens a tenth of a second after it is asked for and holds
// the game still while open: it freezes time through the time-scale authority and lets go of only
// its own freeze when it closes, so a pause held by anything else stays. Each stored answer runs
// at most once.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

class DialogPanel_FlyReward : public engine::Script {
public:
    using Action = std::function<void()>;

    static constexpr const char* kNoAd = "No Ad Available!\nPlease check your internet connection";

    engine::Ref<engine::Text> info;
    engine::Ref<engine::GameObject> ok, yes, no, closeButton;
    std::vector<engine::Ref<engine::GameObject>> normalStateItems;
    std::vector<engine::Ref<engine::GameObject>> noadDialogStateItems;
    engine::Ref<engine::Image> noADImage;
    std::shared_ptr<engine::Sprite> noADSprite, nomalSprite;
    Action OKFunction, WatchAdSucceedFunction, NoAdFunction, NoFunction;

    void ShowInfo(std::string _info, Action _OKFunction, bool isTip, Action _WatchAdSucceedFunction,
                  Action _NoAdFunction, Action _NoFunction);
    void Open();
    void Close();
    void OnOK();
    void OnWatchAdSucceed();
    void OnNoAD();
    void OnNo();
    void SetNoAdTip();
    void SetHaveAdTip();
    bool isOpen() const { return open_; }

    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<DialogPanel_FlyReward>& t);

private:
    void Answer(Action& stored);

    bool open_ = false;
};
