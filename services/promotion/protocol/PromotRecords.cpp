#include "services/promotion/protocol/PromotRecords.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "services/promotion/protocol/PromotDebug.h"

namespace PromotSystem {
namespace {

std::vector<std::string> DecimalTexts(const std::vector<PromotResourceType>& types) {
    std::vector<std::string> texts;
    texts.reserve(types.size());
    for (PromotResourceType type : types) texts.push_back(std::to_string(static_cast<int>(type)));
    return texts;
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

const char* EnumName(PromotResourceType type) {
    switch (type) {
        case PromotResourceType::Icon:
            return "Icon";
        case PromotResourceType::InterstitialHouseAd:
            return "InterstitialHouseAd";
        case PromotResourceType::RectangleHouseAd:
            return "RectangleHouseAd";
        case PromotResourceType::FullScreenHouseAd:
            return "FullScreenHouseAd";
        case PromotResourceType::ShortVideo:
            return "ShortVideo";
    }
    return "Unknown";
}

const char* EnumName(PromotPlatformType type) {
    switch (type) {
        case PromotPlatformType::Unknown:
            return "Unknown";
        case PromotPlatformType::Android:
            return "Android";
        case PromotPlatformType::IOS:
            return "IOS";
        case PromotPlatformType::Android_TapTap:
            return "Android_TapTap";
    }
    return "Unknown";
}

std::string DecimalText(PromotPlatformType type) {
    return std::to_string(static_cast<int>(type));
}

PromotRequestBodyGameKey::PromotRequestBodyGameKey(std::string b, PromotPlatformType p)
    : bundle(std::move(b)), platform(DecimalText(p)) {}

PromotRequestBodyResourceType::PromotRequestBodyResourceType(std::string b, PromotPlatformType p,
                                                             const std::vector<PromotResourceType>& types)
    : PromotRequestBodyGameKey(std::move(b), p), resource_type(DecimalTexts(types)) {}

PromotRequestBodyResourceTypeAndPage::PromotRequestBodyResourceTypeAndPage(
    std::string b, PromotPlatformType p, int pageNumber, const std::vector<PromotResourceType>& types)
    : PromotRequestBodyResourceType(std::move(b), p, types), page(std::to_string(pageNumber)) {}

PromotRequestBodyGameResource::PromotRequestBodyGameResource(std::string gameId,
                                                             const std::vector<PromotResourceType>& types)
    : game_id(std::move(gameId)), resource_type(DecimalTexts(types)) {}

PromotRequestBodyGameResource::PromotRequestBodyGameResource(std::string gameId,
                                                             std::vector<std::string> decimalTypes)
    : game_id(std::move(gameId)), resource_type(std::move(decimalTypes)) {}

PromotEventBodyClientDevice::PromotEventBodyClientDevice(std::string b, PromotPlatformType p,
                                                         std::string deviceId)
    : PromotRequestBodyGameKey(std::move(b), p), device_id(std::move(deviceId)) {}

PromotEventBodyPromotIDs::PromotEventBodyPromotIDs(std::string gameId,
                                                   std::shared_ptr<std::vector<std::string>> ids)
    : game_id(std::move(gameId)),
      resource_ids(ids ? std::move(ids) : std::make_shared<std::vector<std::string>>()) {}

PromotEventBodyDeviceAndPromotIds::PromotEventBodyDeviceAndPromotIds(
    std::string deviceId, std::vector<PromotEventBodyPromotIDs> ids)
    : device_id(std::move(deviceId)), info(std::move(ids)) {}

std::string PromotResponseBodyResourceInfo::ToString() const {
    return "(" + resource_id + "," + EnumName(resource_type) + "," + url + ")";
}

std::string PromotResponseBodyResourceInfo::Info() const {
    return "(" + name + "," + size + "," + EnumName(resource_type) + ")";
}

std::string PromotResponseBodyResourceInfo::GetCacheFileName() const {
    const auto dot = name.rfind('.');
    const std::string tail = dot == std::string::npos ? name : name.substr(dot);
    return std::to_string(static_cast<int>(resource_type)) + "_" + resource_id + tail;
}

std::string PromotResponseBodyGameInfo::ToString() const {
    return game_id + ", " + name + ", " + url;
}

std::string PromotResponseBodyGameInfo::GetRatingValueShowString() const {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "(%.1f)", rating_value);
    return buffer;
}

std::string PromotResponseBodyGameInfo::GetRatingCountShowString() const {
    return rating_count.empty() ? std::string() : "(" + rating_count + ")";
}

std::string PromotResponseBodyGameInfo::GetInstallCountShowString() const {
    if (install.empty()) return {};
    const auto dash = install.find('-');
    const std::string shown = dash == std::string::npos ? install : Trim(install.substr(0, dash));
    return "(" + shown + ")";
}

std::string PromotResponseBodyGameInfoAndResource::ToString() const {
    return PromotResponseBodyGameInfo::ToString() + " " + std::to_string(resources.size());
}

const PromotResponseBodyResourceInfo* PromotResponseBodyGameInfoAndResource::GetResource(
    PromotResourceType type, bool logTargetTypeError) const {
    if (resources.empty()) {
        PromotDebug::PrintMessage(name + " Empty Resource List, Require " + EnumName(type));
        return nullptr;
    }
    for (const auto& resource : resources)
        if (resource.resource_type == type) return &resource;
    if (logTargetTypeError)
        PromotDebug::PrintMessage(name + " Not Find Target Resource type " + EnumName(type));
    return nullptr;
}

bool PromotResponseBodyGameInfoAndResource::HasResourcesOfTypes(
    const std::vector<PromotResourceType>& types) const {
    // Every type is asked, so each missing one leaves its message line.
    bool all = true;
    for (PromotResourceType type : types)
        if (!GetResource(type, true)) all = false;
    return all;
}

void FixGameList(PromotGameList& games) {
    std::erase(games, nullptr);
    for (auto& game : games) {
        try {
            if (!game->name.empty() && game->name.find("&amp;") != std::string::npos)
                ReplaceAll(game->name, "&amp;", "&");
        } catch (const std::exception& e) {
            PromotDebug::LogError(" CheckAndFixNullError " + game->name + " Exception " + e.what());
        }
    }
}

void PromotResponseBodyOnPromotGames::CheckAndFixNullError() {
    FixGameList(inner_games);
    FixGameList(ext_games);
}

void PromotResponseBodyUnPromotGames::CheckAndFixNullError() {
    FixGameList(games);
}

void PromotResponseBodyAdditionPromotGames::CheckAndFixNullError() {
    FixGameList(results);
}

}  // namespace PromotSystem
