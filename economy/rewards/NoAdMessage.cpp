/*
 * Keeps the no-ad dialog's arguments in one place for its callers.
 */
#include "economy/rewards/NoAdMessage.h"

#include "ui/dialogs/InfoWindowsCtrl.h"

void NoAdMessage::Show(engine::GameObject* asker) {
    InfoWindowsCtrl::AddInfo(asker, InfoWindowsCtrl::notAdCheckinternet, "", true, "");
}
