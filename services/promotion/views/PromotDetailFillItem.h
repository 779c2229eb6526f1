#pragma once
// The game card of every promotion view and list: one game's name, rating, install count and
// price, its pictures and video from the device cache, one download button and the platform marks,
// and the display and click reports for the server's statistics. Controls bound in the templates
// call InvokeClickEvent, SendClickPromotEvent, OpenPromotItem and ReFillInfo.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "services/promotion/cache/PromotResourceInfoLoader.h"
#include "services/promotion/protocol/PromotRecords.h"

namespace engine {
class Image;
class Text;
class RectTransform;
}  // namespace engine

namespace PromotSystem {

class PromotDetailFillItem;
using PromotClickEvent = engine::EventOf<PromotDetailFillItem*>;

class PromotDetailFillItem : public engine::Script {
public:
    struct PromotPlatformTypeFlags {
        PromotPlatformType platformType = PromotPlatformType::Unknown;
        std::vector<engine::Ref<engine::GameObject>> platformFlags;
        static void Describe(engine::TypeBuilder<PromotPlatformTypeFlags>& t);
    };

    // One resource the card shows, bound to the manager's loader of that resource.
    struct DetailResourceInfo {
        PromotResourceType resourceType = PromotResourceType::Icon;
        PromotLoader infoLoader;
        // Loaded exactly when the loader succeeded; a failed one is handed back for a later retry.
        bool CheckInfo();
    };
    struct ImageInfo : DetailResourceInfo {
        engine::Ref<engine::Image> image;
        bool CheckInfo();
        static void Describe(engine::TypeBuilder<ImageInfo>& t);
    };
    struct VideoInfo : DetailResourceInfo {
        using VideoStateChangeEvent = engine::EventOf<std::string>;
        std::string preVideo;
        std::string nowVideo;
        VideoStateChangeEvent stateChangeEvent;
        bool hasInited = false;
        bool CheckInfo(const engine::Object* context);
        static void Describe(engine::TypeBuilder<VideoInfo>& t);
    };

    PromotClickEvent onClickEvent;
    std::vector<PromotPlatformTypeFlags> platformFlags;
    std::vector<engine::Ref<engine::GameObject>> randomShowItems;
    std::vector<ImageInfo> imageInfos;
    std::vector<VideoInfo> videoInfos;
    engine::Ref<engine::Image> rating_value;
    engine::Ref<engine::Text> gameName;
    engine::Ref<engine::Text> rating_ValueText;
    engine::Ref<engine::Text> rating_Count;
    engine::Ref<engine::Text> install;
    engine::Ref<engine::Text> price;
    std::vector<engine::Ref<engine::GameObject>> payforDownLoadButtons;
    std::vector<engine::Ref<engine::GameObject>> freeDownLoadButtons;
    std::vector<engine::Ref<engine::GameObject>> fresFlags;
    // Shared with the statistics queues, so ids added before a batch leaves go with it.
    std::shared_ptr<std::vector<std::string>> resource_ids = std::make_shared<std::vector<std::string>>();
    PromotGame gameInfo;

    engine::RectTransform* rectTransform();

    void Update() override;

    void FillInfo(const PromotGame& info);
    void ReFillInfo() { FillInfo(gameInfo); }
    void ClearInfo();
    void InvokeClickEvent() { onClickEvent.Invoke(this); }
    void SendClickPromotEvent();
    void SendDisplayedPromotEvent() { SendDisplayedPromotEvent(false); }
    void SendDisplayedPromotEvent(bool checkSendCondition);
    // Opens the game's store page; links outside the store allow-list are refused there.
    void OpenPromotItem();
    void UpdateResourceIds();
    void CheckInfos();
    void SetDownLoadButtons(bool isFree);
    void SetRandomShowItems();
    static engine::GameObject* GetRandomButton(const std::vector<engine::Ref<engine::GameObject>>& buttons);
    static void SetPlatformType(const std::vector<PromotPlatformTypeFlags>& flags, PromotPlatformType targetType);

    // Switches used by every promotion view: they change a state only when the item exists and
    // its state differs.
    static void SetActive(engine::GameObject* item, bool flag);
    static void SetActive(const std::vector<engine::Ref<engine::GameObject>>& items, bool flag);
    static void SetActive(engine::Component* item, bool flag);
    static void SetEnable(engine::Behaviour* item, bool flag);
    static void SetEnable(const std::vector<engine::Ref<engine::Behaviour>>& items, bool flag);
    static void FillInfo(engine::Text* text, const std::string& value);
    static void FillInfo(engine::Image* image, float fillAmount);

    static void Describe(engine::TypeBuilder<PromotDetailFillItem>& t);

private:
    // A card whose game went away (list refreshed while it shows) reports nothing.
    bool HasReportableGame() const;
    engine::Ref<engine::RectTransform> rect_;
};

}  // namespace PromotSystem
