#pragma once
// The one logger of the promotion client: every text gets " -> Time:" and the real seconds since
// start-up. Debug lines only while the switch is on; message and error lines always.
#include <string>
#include <string_view>

namespace engine {
class Object;
}

namespace PromotSystem {

class PromotDebug {
public:
    static constexpr std::string_view WaitForLastOneRequest = "Wait For Last One Request";
    static constexpr std::string_view HasDisablePromot = "Has Disable Promot";
    static constexpr std::string_view HasReachTheEnd = "Has Reach The End";
    // Server replies end up in log lines; longer lines are cut here so one reply can't flood it.
    static constexpr size_t kMaxLineLength = 4096;

    static inline bool showDebugLog = false;
    static void SetDebug(bool flag) { showDebugLog = flag; }

    static std::string AppendTime(std::string_view message);
    static void Log(std::string_view message, const engine::Object* context = nullptr);
    static void PrintMessage(std::string_view message, const engine::Object* context = nullptr);
    static void LogError(std::string_view message, const engine::Object* context = nullptr);
};

}  // namespace PromotSystem
