#pragma once
// The promotion server's request and reply records. Field names are the JSON keys; a derived
// record writes its base's fields first (JsonCustom does the writing and reading).
#include <memory>
#include <string>
#include <vector>

namespace PromotSystem {

enum class PromotResourceType {
    Icon = 0,
    InterstitialHouseAd = 1,
    RectangleHouseAd = 2,
    FullScreenHouseAd = 3,
    ShortVideo = 4
};
enum class PromotPlatformType { Unknown = -1, Android = 0, IOS = 1, Android_TapTap = 2 };

const char* EnumName(PromotResourceType type);
const char* EnumName(PromotPlatformType type);
std::string DecimalText(PromotPlatformType type);

// ---- request bodies ----

struct PromotRequestBodyGameKey {
    std::string bundle;
    std::string platform;  // decimal text
    PromotRequestBodyGameKey() = default;
    PromotRequestBodyGameKey(std::string bundle, PromotPlatformType platform);
};

struct PromotRequestBodyResourceType : PromotRequestBodyGameKey {
    std::vector<std::string> resource_type;  // decimal texts
    PromotRequestBodyResourceType() = default;
    PromotRequestBodyResourceType(std::string bundle, PromotPlatformType platform,
                                  const std::vector<PromotResourceType>& types);
};

struct PromotRequestBodyResourceTypeAndPage : PromotRequestBodyResourceType {
    std::string page;  // decimal text, first page 1
    PromotRequestBodyResourceTypeAndPage() = default;
    PromotRequestBodyResourceTypeAndPage(std::string bundle, PromotPlatformType platform, int page,
                                         const std::vector<PromotResourceType>& types);
};

struct PromotRequestBodyGameResource {
    std::string game_id;
    std::vector<std::string> resource_type;
    PromotRequestBodyGameResource() = default;
    PromotRequestBodyGameResource(std::string gameId, const std::vector<PromotResourceType>& types);
    PromotRequestBodyGameResource(std::string gameId, std::vector<std::string> decimalTypes);
};

struct PromotRequestBodyGameResourceList {
    std::vector<PromotRequestBodyGameResource> game_ids;
};

struct PromotEventBodyClientDevice : PromotRequestBodyGameKey {
    std::string device_id;
    PromotEventBodyClientDevice() = default;
    PromotEventBodyClientDevice(std::string bundle, PromotPlatformType platform, std::string deviceId);
};

// One game card's report: the card's game and its own list of shown resource ids. The list is
// shared with the card, so ids the card adds before the batch goes out are sent too.
struct PromotEventBodyPromotIDs {
    std::string game_id;
    std::shared_ptr<std::vector<std::string>> resource_ids = std::make_shared<std::vector<std::string>>();
    PromotEventBodyPromotIDs() = default;
    PromotEventBodyPromotIDs(std::string gameId, std::shared_ptr<std::vector<std::string>> ids);
};

struct PromotEventBodyDeviceAndPromotIds {
    std::string device_id;
    std::vector<PromotEventBodyPromotIDs> info;
    PromotEventBodyDeviceAndPromotIds() = default;
    PromotEventBodyDeviceAndPromotIds(std::string deviceId, std::vector<PromotEventBodyPromotIDs> ids);
};

// ---- replies ----

struct PromotResponseBodyResourceInfo {
    std::string resource_id;
    PromotResourceType resource_type = PromotResourceType::Icon;
    std::string name;
    std::string size;
    std::string md5;
    std::string url;

    std::string ToString() const;
    std::string Info() const;
    // Type as decimal + "_" + id + the extension of name (its last "." on), or the whole name
    // when it has no dot. Not yet checked for use as a file name: PromotCache does that.
    std::string GetCacheFileName() const;
};

struct PromotResponseBodyGameInfo {
    std::string name;
    std::string game_id;
    std::string price;
    std::string url;
    bool interstitial = false;
    std::string install;
    double rating_value = 0.0;
    std::string rating_count;

    virtual ~PromotResponseBodyGameInfo() = default;
    virtual std::string ToString() const;
    std::string GetRatingValueShowString() const;
    std::string GetRatingCountShowString() const;
    std::string GetInstallCountShowString() const;
    bool IsFreeDownload() const { return price.empty(); }
};

struct PromotResponseBodyGameInfoAndResource : PromotResponseBodyGameInfo {
    std::vector<PromotResponseBodyResourceInfo> resources;

    std::string ToString() const override;
    // The first resource of the type, or null (with the message lines described in the header).
    const PromotResponseBodyResourceInfo* GetResource(PromotResourceType type, bool logTargetTypeError) const;
    bool HasResourcesOfTypes(const std::vector<PromotResourceType>& types) const;
};

// Every list of the client holds games by shared pointer: one record, seen from every list.
using PromotGame = std::shared_ptr<PromotResponseBodyGameInfoAndResource>;
using PromotGameList = std::vector<PromotGame>;

struct PromotResponseBodyMessage {
    std::string code;
    std::string msg;

    virtual ~PromotResponseBodyMessage() = default;
    std::string ToString() const { return ResponeState(); }
    std::string ResponeState() const { return "{" + code + "," + msg + "}"; }
    bool IsSuccess() const { return code == "0000"; }
    virtual void CheckAndFixNullError() {}
};

struct PromotResponseBodyPromotFlag : PromotResponseBodyMessage {
    bool enable_promote_other = false;
    std::string account_url;
    std::string game_url;
};

struct PromotResponseBodyOnPromotGames : PromotResponseBodyMessage {
    PromotGameList inner_games;
    PromotGameList ext_games;
    void CheckAndFixNullError() override;
};

struct PromotResponseBodyUnPromotGames : PromotResponseBodyMessage {
    PromotGameList games;
    void CheckAndFixNullError() override;
};

struct PromotResponseBodyAdditionPromotGames : PromotResponseBodyMessage {
    PromotGameList results;
    void CheckAndFixNullError() override;
};

// "&amp;" back to "&" in names, and no null entries left in the list.
void FixGameList(PromotGameList& games);

}  // namespace PromotSystem
