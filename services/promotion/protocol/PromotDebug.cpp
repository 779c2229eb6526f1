#include "services/promotion/protocol/PromotDebug.h"

#include <charconv>

#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace PromotSystem {
namespace {

std::string Seconds(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string PromotDebug::AppendTime(std::string_view message) {
    std::string line(message.substr(0, kMaxLineLength));
    if (message.size() > kMaxLineLength) line += "...";
    return line + " -> Time:" + Seconds(engine::Time::realtimeSinceStartup());
}

void PromotDebug::Log(std::string_view message, const engine::Object* context) {
    if (showDebugLog) engine::Log(AppendTime(message), context);
}

void PromotDebug::PrintMessage(std::string_view message, const engine::Object* context) {
    engine::Log(AppendTime(message), context);
}

void PromotDebug::LogError(std::string_view message, const engine::Object* context) {
    engine::LogError(AppendTime(message), context);
}

}  // namespace PromotSystem
