#include "economy/rewards/NoAdMessage.h"

#include <string>

#include "engine/log/Log.h"

void NoAdMessage::Show(engine::GameObject* asker) {
    if (display_) {
        display_(asker, kText);
        return;
    }
    engine::Log(std::string(kText));
}

void NoAdMessage::UseDisplay(std::function<void(engine::GameObject*, std::string_view)> display) {
    display_ = std::move(display);
}
