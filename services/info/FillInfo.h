#pragma once
// The contact panel: opens the contact window, copies the contact text for the player, closes.
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Text;
}

class FillInfo : public engine::Script {
public:
    static constexpr const char* kContactTemplate = "InfoContact";

    engine::Ref<engine::Text> contactText;

    void OpenInfo();
    void CopyToBoard();
    void ClosePanel();

    static void Describe(engine::TypeBuilder<FillInfo>& t);
};
