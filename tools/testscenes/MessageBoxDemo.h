#pragma once
// Message box test: a tip, a yes/no question and a two-way choice with a close button. Each
// answer replaces the box's text with what was pressed, so the box stays up to be read.
#include <string>

#include "engine/core/Script.h"

class MessageBoxDemo : public engine::Script {
public:
    void ShowOkTip();
    void ShowYesNo();
    void ShowOption();
    static void ShowMessage(const std::string& text);

    static void Describe(engine::TypeBuilder<MessageBoxDemo>& t);

private:
    void ShowMessageBound(std::string text) { ShowMessage(text); }
};
