#pragma once
// The tip shown when a rewarded video is asked for and none is ready: the message dialog with
// "No Ad Available!\nPlease check your internet connection" and an OK button only.
namespace engine {
class GameObject;
}

class NoAdMessage {
public:
    static void Show(engine::GameObject* asker);
};
