/*
 * Three independent handlers, registered by name in Describe, share only the contactText
 * reference; ClosePanel destroys the game object this script itself sits on.
 */
#include "services/info/FillInfo.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/serialize/Instantiate.h"
#include "engine/ui/graphics/Text.h"

void FillInfo::OpenInfo() {
    engine::InstantiatePath(kContactTemplate);
}

void FillInfo::CopyToBoard() {
    // With no text bound the call does nothing, and the clipboard keeps what it held.
    if (contactText) engine::Application::SetClipboardText(contactText->text);
}

void FillInfo::ClosePanel() {
    engine::Destroy(gameObject());
}

void FillInfo::Describe(engine::TypeBuilder<FillInfo>& t) {
    t.Base<engine::Script>();
    t.Field("contactText", &FillInfo::contactText);
    t.Method("OpenInfo", &FillInfo::OpenInfo);
    t.Method("CopyToBoard", &FillInfo::CopyToBoard);
    t.Method("ClosePanel", &FillInfo::ClosePanel);
}
