#include "services/promotion/protocol/ServerConnector.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/app/Application.h"
#include "engine/crypto/Digest.h"

namespace PromotSystem {
namespace {

// UTF-8 to UTF-16 code units; a malformed sequence becomes U+FFFD.
std::u16string ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        char32_t point = 0xFFFD;
        size_t length = 1;
        if (byte < 0x80) {
            point = byte;
        } else {
            const int extra = byte >= 0xF0 && byte <= 0xF4  ? 3
                              : byte >= 0xE0 && byte < 0xF0 ? 2
                              : byte >= 0xC2 && byte < 0xE0 ? 1
                                                            : -1;
            if (extra > 0 && i + static_cast<size_t>(extra) < text.size()) {
                char32_t value = byte & (0x3F >> extra);
                bool valid = true;
                for (int k = 1; k <= extra; ++k) {
                    const auto next = static_cast<unsigned char>(text[i + k]);
                    if ((next & 0xC0) != 0x80) {
                        valid = false;
                        break;
                    }
                    value = (value << 6) | (next & 0x3F);
                }
                const char32_t minimum = extra == 1 ? 0x80 : extra == 2 ? 0x800 : 0x10000;
                if (valid && value >= minimum && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF)) {
                    point = value;
                    length = static_cast<size_t>(extra) + 1;
                }
            }
        }
        i += length;
        if (point >= 0x10000) {
            point -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (point >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (point & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(point));
        }
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out.push_back(static_cast<char>(point));
    } else if (point < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (point >> 6)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else if (point < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (point >> 12)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (point >> 18)));
        out.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    }
}

// UTF-16 to UTF-8; a surrogate without its partner (sorting separates pairs) becomes U+FFFD.
std::string ToUtf8(const std::u16string& units) {
    std::string out;
    out.reserve(units.size() * 2);
    for (size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            AppendUtf8(out,
                       0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            AppendUtf8(out, 0xFFFD);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

}  // namespace

std::string ServerConnector::SecondsText(double seconds) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", seconds);
    return buffer;
}

bool ServerConnector::TakeOrRefuse(InFlightGuard& guard, const FailCallback& faillCallback) {
    if (inActioning()) {
        InvokeAction(faillCallback, std::string(PromotDebug::WaitForLastOneRequest));
        return false;
    }
    guard.Take();
    return true;
}

std::shared_ptr<engine::WebRequest> ServerConnector::StartExchange(std::string url, const std::string& body,
                                                                   InFlightGuard& guard,
                                                                   const FailCallback& faillCallback) {
    // Log lines name the unsigned address only: the signed one carries the key.
    PromotDebug::Log("Start Connect:" + url);
    if (!SignConnectUrl(url, body)) {
        guard.Release();
        InvokeAction(faillCallback, std::string("www.Error:Request Not Signed www.Text "));
        return nullptr;
    }
    PromotDebug::Log("Start Connect Body:" + body);
    const PromotServerSettings& settings = PromotServerSettings::Current();
    auto request = engine::WebRequest::Post(std::move(url), body);
    request->timeoutSeconds = settings.requestTimeoutSeconds;
    request->maxResponseBytes = settings.maxReplyBytes;
    request->Send();
    return request;
}

std::string ServerConnector::GetTimeStamp() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const std::int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(now).count();
    return std::to_string(seconds);
}

std::string ServerConnector::SortedSignatureText(std::string_view joined) {
    std::u16string units = ToUtf16(joined);
    std::erase(units, u' ');
    std::sort(units.begin(), units.end());
    return ToUtf8(units);
}

std::string ServerConnector::GetSHA1(std::string_view input) {
    const std::string digest = sha1ForTests ? sha1ForTests(input) : engine::Sha1Hex(input);
    if (digest.size() != 40) {
        PromotDebug::LogError("SHA1 Error:digest not computed");
        return {};
    }
    return digest;
}

std::string ServerConnector::GetSign(std::string_view timeStamp, std::string_view body,
                                     std::string_view secret, std::string_view key) {
    std::string joined;
    joined.reserve(body.size() + timeStamp.size() + secret.size() + key.size());
    joined.append(body).append(timeStamp).append(secret).append(key);
    return GetSHA1(SortedSignatureText(joined));
}

std::string ServerConnector::GetSign(std::string_view timeStamp, std::string_view body) {
    const PromotServerSettings& settings = PromotServerSettings::Current();
    return GetSign(timeStamp, body, settings.appSecretId, settings.appKey);
}

bool ServerConnector::SignConnectUrl(std::string& url, std::string_view body) {
    const std::string timeStamp = GetTimeStamp();
    const std::string sign = GetSign(timeStamp, body);
    if (sign.empty()) return false;  // never sent unsigned
    url += "?timestamp=" + timeStamp + "&sign=" + sign + "&appkey=" + PromotServerSettings::Current().appKey;
    return true;
}

engine::Routine ServerConnector::RequestGamePromotFlag(std::string bundle, PromotPlatformType platform,
                                                       SuccessCallback<PromotResponseBodyPromotFlag> success,
                                                       FailCallback fail) {
    const PromotRequestBodyGameKey body(std::move(bundle), platform);
    return ConnectAPI<PromotResponseBodyPromotFlag>(getGamePromotFlagAPI, JsonCustom::ToJson(body),
                                                    std::move(success), std::move(fail), true);
}

engine::Routine ServerConnector::RequestPromotGameList(
    std::string bundle, PromotPlatformType platform, SuccessCallback<PromotResponseBodyOnPromotGames> success,
    FailCallback fail, const std::vector<PromotResourceType>& resource_type) {
    const PromotRequestBodyResourceType body(std::move(bundle), platform, resource_type);
    return ConnectAPI<PromotResponseBodyOnPromotGames>(getPromotGameListAPI, JsonCustom::ToJson(body),
                                                       std::move(success), std::move(fail), false);
}

engine::Routine ServerConnector::RequestUnPromotGameList(
    std::string bundle, PromotPlatformType platform, int pageIndex,
    SuccessCallback<PromotResponseBodyUnPromotGames> success, FailCallback fail,
    const std::vector<PromotResourceType>& resource_type) {
    const PromotRequestBodyResourceTypeAndPage body(std::move(bundle), platform, pageIndex, resource_type);
    return ConnectAPI<PromotResponseBodyUnPromotGames>(getUnPromotGameListAPI, JsonCustom::ToJson(body),
                                                       std::move(success), std::move(fail), true);
}

engine::Routine ServerConnector::RequestGamePromotResources(
    SuccessCallback<PromotResponseBodyAdditionPromotGames> success, FailCallback fail,
    std::vector<PromotRequestBodyGameResource> game_ids) {
    PromotRequestBodyGameResourceList body;
    body.game_ids = std::move(game_ids);
    return ConnectAPI<PromotResponseBodyAdditionPromotGames>(getGameResourceListAPI, JsonCustom::ToJson(body),
                                                             std::move(success), std::move(fail), false);
}

engine::Routine ServerConnector::SendGameStartEvent(std::string bundle, PromotPlatformType platform,
                                                    SuccessCallback<PromotResponseBodyMessage> success,
                                                    FailCallback fail, bool checkActioning) {
    const PromotEventBodyClientDevice body(std::move(bundle), platform,
                                           engine::SystemInfo::deviceUniqueIdentifier());
    return ConnectAPI<PromotResponseBodyMessage>(sendGameStartEventApi, JsonCustom::ToJson(body),
                                                 std::move(success), std::move(fail), checkActioning);
}

engine::Routine ServerConnector::SendClickEvenst(SuccessCallback<PromotResponseBodyMessage> success,
                                                 FailCallback fail, bool checkActioning,
                                                 std::vector<PromotEventBodyPromotIDs> promotIds) {
    return SendPromotEvent(sendResourceClickEventApi, std::move(success), std::move(fail), checkActioning,
                           std::move(promotIds));
}

engine::Routine ServerConnector::SendDisplayedEvenst(SuccessCallback<PromotResponseBodyMessage> success,
                                                     FailCallback fail, bool checkActioning,
                                                     std::vector<PromotEventBodyPromotIDs> promotIds) {
    return SendPromotEvent(sendResourceDisplayedEventApi, std::move(success), std::move(fail), checkActioning,
                           std::move(promotIds));
}

engine::Routine ServerConnector::SendPromotEvent(std::string_view api,
                                                 SuccessCallback<PromotResponseBodyMessage> success,
                                                 FailCallback fail, bool checkActioning,
                                                 std::vector<PromotEventBodyPromotIDs> promotIds) {
    const PromotEventBodyDeviceAndPromotIds body(engine::SystemInfo::deviceUniqueIdentifier(),
                                                 std::move(promotIds));
    return ConnectAPI<PromotResponseBodyMessage>(api, JsonCustom::ToJson(body), std::move(success),
                                                 std::move(fail), checkActioning);
}

}  // namespace PromotSystem
