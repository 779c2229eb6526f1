/*
 * Opens one kind of message box per method, and every answer leads to ShowMessage, which opens a
 * plain tip. The callbacks capture nothing, because ShowMessage is static, so they do not depend
 * on this object still existing.
 */
#include "tools/testscenes/MessageBoxDemo.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/dialogs/MessageBox.h"

void MessageBoxDemo::ShowOkTip() {
    MessageBox::ShowTip("this is a tip!", "Get it", [] { ShowMessage("You click Ok"); });
}

void MessageBoxDemo::ShowYesNo() {
    MessageBox::ShowYesNoDialog("Do you want to have a test!", "Yes", [] { ShowMessage("You click Yes"); }, "No",
                                [] { ShowMessage("You click No"); });
}

void MessageBoxDemo::ShowOption() {
    MessageBox::ShowOptions(
        "Which one would you choose?", "Die", [] { ShowMessage("You choose Die"); }, "Live",
        [] { ShowMessage("You choose Live"); }, [] { ShowMessage("You just give up!"); });
}

// Passes no callback, which ends the chain of boxes here.
void MessageBoxDemo::ShowMessage(const std::string& text) { MessageBox::ShowTip(text, "Get it", nullptr); }

void MessageBoxDemo::Describe(engine::TypeBuilder<MessageBoxDemo>& t) {
    t.Base<engine::Script>();
    t.Method("ShowOkTip", &MessageBoxDemo::ShowOkTip);
    t.Method("ShowYesNo", &MessageBoxDemo::ShowYesNo);
    t.Method("ShowOption", &MessageBoxDemo::ShowOption);
    t.Method("ShowMessage", &MessageBoxDemo::ShowMessageBound);
}
