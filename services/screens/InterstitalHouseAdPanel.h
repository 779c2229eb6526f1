#pragma once
// The house-ad news panel: a picture of a new game of the publisher with a link, or, when there
// is no picture (there never is in this game), the more-games list in its place. The last panel
// made answers Show; a destroyed one counts as none.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/resources/Sprite.h"
#include "services/AnalyticsEvent.h"

namespace engine {
class Image;
}

class InterstitalHouseAdPanel : public AnalyticsEvent {
public:
    engine::Ref<engine::GameObject> itemRoot;
    engine::Ref<engine::Image> newGamePanelImage;
    bool setNativeSize = true;
    std::vector<engine::Ref<engine::GameObject>> newGameReadyItems;
    std::vector<engine::Ref<engine::GameObject>> newGameNoReadyItems;

    std::shared_ptr<engine::Sprite> newGamePanelImageSprite;
    std::string newGamePanelGameLink;
    std::function<void()> onCloseCallback;
    bool initHide = true;
    static inline engine::Ref<InterstitalHouseAdPanel> instance;

    void Awake() override;
    void Start() override;

    static void Show(std::string_view analyticsKeyWord, std::function<void()> actionAfterClose,
                     bool showMoreGamesWhileNoReady, bool showPublisherPage);
    void ShowNewGamesPanel(std::function<void()> actionAfterClose, bool showMoreGamesWhileNoReady,
                           bool showPublisherPage);
    void OnClickNewGame();
    // The close button: hides the panel and runs the close callback once.
    void CloseNewGamesPanel();
    void TogglePanel(bool flag);
    static void ToggleOjectActive(engine::GameObject* item, bool flag);
    static void ToggleOjectActive(const std::vector<engine::Ref<engine::GameObject>>& items, bool flag);

    static void Describe(engine::TypeBuilder<InterstitalHouseAdPanel>& t);
};
