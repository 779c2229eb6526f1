#include "services/promotion/protocol/JsonCustom.h"

#include <nlohmann/json.hpp>

#include "services/promotion/protocol/PromotDebug.h"

namespace PromotSystem {
namespace {

using Out = nlohmann::ordered_json;
using In = nlohmann::json;

// Server lists are bounded so a reply can't make the client hold an unbounded number of records.
constexpr size_t kMaxGamesPerList = 1000;
constexpr size_t kMaxResourcesPerGame = 64;

std::string Dump(const Out& value) {
    return value.dump(-1, ' ', false, Out::error_handler_t::replace);
}

void Write(Out& out, const PromotRequestBodyGameKey& body) {
    out["bundle"] = body.bundle;
    out["platform"] = body.platform;
}

void Write(Out& out, const PromotRequestBodyResourceType& body) {
    Write(out, static_cast<const PromotRequestBodyGameKey&>(body));
    out["resource_type"] = body.resource_type;
}

void ReadText(const In& object, const char* key, std::string& field) {
    const auto it = object.find(key);
    if (it != object.end() && it->is_string()) field = it->get<std::string>();
}

void ReadBool(const In& object, const char* key, bool& field) {
    const auto it = object.find(key);
    if (it != object.end() && it->is_boolean()) field = it->get<bool>();
}

void ReadMessage(const In& object, PromotResponseBodyMessage& record) {
    ReadText(object, "code", record.code);
    ReadText(object, "msg", record.msg);
}

PromotResponseBodyResourceInfo ReadResource(const In& object) {
    PromotResponseBodyResourceInfo resource;
    ReadText(object, "resource_id", resource.resource_id);
    const auto type = object.find("resource_type");
    if (type != object.end() && type->is_number_integer()) {
        const auto value = type->get<long long>();
        if (value >= 0 && value <= 4)
            resource.resource_type = static_cast<PromotResourceType>(value);
        else
            resource.resource_type = static_cast<PromotResourceType>(-1);  // matches no wanted type
    }
    ReadText(object, "name", resource.name);
    ReadText(object, "size", resource.size);
    ReadText(object, "md5", resource.md5);
    ReadText(object, "url", resource.url);
    return resource;
}

PromotGame ReadGame(const In& object) {
    auto game = std::make_shared<PromotResponseBodyGameInfoAndResource>();
    ReadText(object, "name", game->name);
    ReadText(object, "game_id", game->game_id);
    ReadText(object, "price", game->price);
    ReadText(object, "url", game->url);
    ReadBool(object, "interstitial", game->interstitial);
    ReadText(object, "install", game->install);
    const auto rating = object.find("rating_value");
    if (rating != object.end() && rating->is_number()) game->rating_value = rating->get<double>();
    ReadText(object, "rating_count", game->rating_count);
    const auto resources = object.find("resources");
    if (resources != object.end() && resources->is_array()) {
        for (const auto& entry : *resources) {
            if (game->resources.size() >= kMaxResourcesPerGame) break;
            if (entry.is_object()) game->resources.push_back(ReadResource(entry));
        }
    }
    return game;
}

void ReadGames(const In& object, const char* key, PromotGameList& games) {
    const auto list = object.find(key);
    if (list == object.end() || !list->is_array()) return;
    for (const auto& entry : *list) {
        if (games.size() >= kMaxGamesPerList) break;
        if (entry.is_object()) games.push_back(ReadGame(entry));
    }
}

template <class T>
struct Reader;

template <>
struct Reader<PromotResponseBodyMessage> {
    static constexpr const char* name = "PromotSystem::PromotResponseBodyMessage";
    static void Read(const In& object, PromotResponseBodyMessage& record) { ReadMessage(object, record); }
};

template <>
struct Reader<PromotResponseBodyPromotFlag> {
    static constexpr const char* name = "PromotSystem::PromotResponseBodyPromotFlag";
    static void Read(const In& object, PromotResponseBodyPromotFlag& record) {
        ReadMessage(object, record);
        ReadBool(object, "enable_promote_other", record.enable_promote_other);
        ReadText(object, "account_url", record.account_url);
        ReadText(object, "game_url", record.game_url);
    }
};

template <>
struct Reader<PromotResponseBodyOnPromotGames> {
    static constexpr const char* name = "PromotSystem::PromotResponseBodyOnPromotGames";
    static void Read(const In& object, PromotResponseBodyOnPromotGames& record) {
        ReadMessage(object, record);
        ReadGames(object, "inner_games", record.inner_games);
        ReadGames(object, "ext_games", record.ext_games);
    }
};

template <>
struct Reader<PromotResponseBodyUnPromotGames> {
    static constexpr const char* name = "PromotSystem::PromotResponseBodyUnPromotGames";
    static void Read(const In& object, PromotResponseBodyUnPromotGames& record) {
        ReadMessage(object, record);
        ReadGames(object, "games", record.games);
    }
};

template <>
struct Reader<PromotResponseBodyAdditionPromotGames> {
    static constexpr const char* name = "PromotSystem::PromotResponseBodyAdditionPromotGames";
    static void Read(const In& object, PromotResponseBodyAdditionPromotGames& record) {
        ReadMessage(object, record);
        ReadGames(object, "results", record.results);
    }
};

}  // namespace

std::string JsonCustom::ToJson(const PromotRequestBodyGameKey& body) {
    Out out = Out::object();
    Write(out, body);
    return Dump(out);
}

std::string JsonCustom::ToJson(const PromotRequestBodyResourceType& body) {
    Out out = Out::object();
    Write(out, body);
    return Dump(out);
}

std::string JsonCustom::ToJson(const PromotRequestBodyResourceTypeAndPage& body) {
    Out out = Out::object();
    Write(out, static_cast<const PromotRequestBodyResourceType&>(body));
    out["page"] = body.page;
    return Dump(out);
}

std::string JsonCustom::ToJson(const PromotRequestBodyGameResourceList& body) {
    Out list = Out::array();
    for (const auto& entry : body.game_ids) {
        Out item = Out::object();
        item["game_id"] = entry.game_id;
        item["resource_type"] = entry.resource_type;
        list.push_back(std::move(item));
    }
    Out out = Out::object();
    out["game_ids"] = std::move(list);
    return Dump(out);
}

std::string JsonCustom::ToJson(const PromotEventBodyClientDevice& body) {
    Out out = Out::object();
    Write(out, static_cast<const PromotRequestBodyGameKey&>(body));
    out["device_id"] = body.device_id;
    return Dump(out);
}

std::string JsonCustom::ToJson(const PromotEventBodyDeviceAndPromotIds& body) {
    Out list = Out::array();
    for (const auto& entry : body.info) {
        Out item = Out::object();
        item["game_id"] = entry.game_id;
        item["resource_ids"] = entry.resource_ids ? *entry.resource_ids : std::vector<std::string>{};
        list.push_back(std::move(item));
    }
    Out out = Out::object();
    out["device_id"] = body.device_id;
    out["info"] = std::move(list);
    return Dump(out);
}

template <class T>
std::optional<T> JsonCustom::ToObject(std::string_view json, bool& successFlag) {
    successFlag = false;
    std::string reason;
    In parsed = In::parse(json.begin(), json.end(), nullptr, false);
    if (parsed.is_discarded())
        reason = "not valid JSON";
    else if (!parsed.is_object())
        reason = "not a JSON object";
    if (!reason.empty()) {
        PromotDebug::LogError(std::string("JsonTo ") + Reader<T>::name + " Error:" + std::string(json) +
                              " -> Exception:" + reason);
        return std::nullopt;
    }
    T record;
    Reader<T>::Read(parsed, record);
    successFlag = true;
    return record;
}

template std::optional<PromotResponseBodyMessage> JsonCustom::ToObject<PromotResponseBodyMessage>(
    std::string_view, bool&);
template std::optional<PromotResponseBodyPromotFlag> JsonCustom::ToObject<PromotResponseBodyPromotFlag>(
    std::string_view, bool&);
template std::optional<PromotResponseBodyOnPromotGames> JsonCustom::ToObject<PromotResponseBodyOnPromotGames>(
    std::string_view, bool&);
template std::optional<PromotResponseBodyUnPromotGames> JsonCustom::ToObject<PromotResponseBodyUnPromotGames>(
    std::string_view, bool&);
template std::optional<PromotResponseBodyAdditionPromotGames>
JsonCustom::ToObject<PromotResponseBodyAdditionPromotGames>(std::string_view, bool&);

std::vector<std::string> JsonCustom::EnumIntToString(const std::vector<PromotResourceType>& types) {
    std::vector<std::string> texts;
    for (PromotResourceType type : types) texts.push_back(std::to_string(static_cast<int>(type)));
    return texts;
}

}  // namespace PromotSystem
