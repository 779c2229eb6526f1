#pragma once
// The tip shown when a rewarded video is asked for and none is ready. Dialog screens can take
// over the showing; without one the text goes to the log.
#include <functional>
#include <string_view>

namespace engine {
class GameObject;
}

class NoAdMessage {
public:
    static constexpr std::string_view kText = "No Ad Available!\nPlease check your internet connection";

    static void Show(engine::GameObject* asker);
    // Null puts the log line back.
    static void UseDisplay(std::function<void(engine::GameObject* asker, std::string_view text)> display);

private:
    static inline std::function<void(engine::GameObject*, std::string_view)> display_;
};
