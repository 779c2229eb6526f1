/*
 * Edits a line or block of text while focused and shows it on a label. Keys and typed text go
 * through TypeText, which filters each byte with Accepts; each change of the stored text passes
 * through Assign, which fits it, updates the label and can raise onValueChanged.
 * ActivateInputField opens an edit and remembers the text, and EndEdit closes it, whether by
 * Enter, Escape, deselection or disabling.
 */
#include "engine/ui/widgets/InputField.h"

#include <cctype>
#include <cstring>

#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/graphics/Text.h"

namespace engine {

namespace {
bool Digit(char c) { return c >= '0' && c <= '9'; }
// Bytes from 0x80 up belong to multi-byte UTF-8 characters and count as letters, so accented and
// non-Latin text passes byte by byte.
bool Letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0 || static_cast<unsigned char>(c) >= 0x80; }
}  // namespace

// Judges one byte against the text before it. A decimal field takes '-' only as the first
// character and '.' only once, so after "1.5" another '.' is refused.
bool InputField::Accepts(char c, const std::string& current) const {
    if (c == '\n') return lineType == LineType::MultiLineNewline;
    if (static_cast<unsigned char>(c) < 0x20) return false;
    switch (contentType) {
        case ContentType::IntegerNumber:
            return Digit(c) || (c == '-' && current.empty());
        case ContentType::DecimalNumber:
            return Digit(c) || (c == '-' && current.empty()) || (c == '.' && current.find('.') == std::string::npos);
        case ContentType::Alphanumeric:
            return Digit(c) || Letter(c);
        case ContentType::Pin:
            return Digit(c);
        case ContentType::Name:
            return Letter(c) || c == ' ' || c == '\'' || c == '-';
        case ContentType::EmailAddress:
            // strchr would also match the terminating zero, but control bytes were turned away
            // above.
            return Digit(c) || Letter(c) || std::strchr("!#$%&'*+-/=?^_`{|}~.@", c) != nullptr;
        default:
            return true;
    }
}

// Applies to text set from code as well as typed. The limit counts bytes, and 0 or less means
// none; contentType is not checked here.
std::string InputField::Fit(std::string value) const {
    if (lineType == LineType::SingleLine) std::erase(value, '\n');
    if (characterLimit > 0 && static_cast<int>(value.size()) > characterLimit) value.resize(characterLimit);
    return value;
}

void InputField::Assign(std::string value, bool notify) {
    value = Fit(std::move(value));
    // Compared after fitting, so a value that is cut back to the present text raises no event.
    if (value == text_) return;
    text_ = std::move(value);
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(std::string value) { Assign(std::move(value), true); }
void InputField::SetTextWithoutNotify(std::string value) { Assign(std::move(value), false); }

void InputField::UpdateLabel() {
    if (Text* label = textComponent.get()) {
        bool hidden = contentType == ContentType::Password || contentType == ContentType::Pin;
        label->text = hidden ? std::string(text_.size(), asteriskChar) : text_;
        // Typed text is shown as typed, never as markup.
        label->supportRichText = false;
    }
    if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    // The focused_ test also protects textOnFocus_: activating again during an edit would replace
    // the text Escape returns to.
    if (focused_ || readOnly || !isActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
    textOnFocus_ = text_;
    Select();
}

void InputField::DeactivateInputField() { EndEdit(false); }

void InputField::EndEdit(bool restore) {
    if (!focused_) return;
    // Cleared before the events, so a listener that ends the edit again returns at the top and
    // onEndEdit fires once per edit.
    focused_ = false;
    if (restore) Assign(textOnFocus_, true);
    onEndEdit.Invoke(text_);
}

void InputField::TypeText(std::string_view typed) {
    if (!focused_) return;
    // Works on a copy and assigns it once, so typing "abc" in one call raises a single
    // onValueChanged.
    std::string next = text_;
    for (char c : typed) {
        if (c == '\b') {
            // Back over a whole UTF-8 character.
            while (!next.empty() && (static_cast<unsigned char>(next.back()) & 0xC0) == 0x80) next.pop_back();
            // Removes the lead byte, or a plain ASCII character. For 0xC3 0xA9 the loop above
            // takes 0xA9 and this takes 0xC3.
            if (!next.empty()) next.pop_back();
            continue;
        }
        // Enter commits: the text is assigned first so that onEndEdit receives it, and whatever
        // follows in typed is dropped. "ab\ncd" commits "ab".
        if (c == '\n' && lineType != LineType::MultiLineNewline) {
            Assign(next, true);
            EndEdit(false);
            return;
        }
        // Skips the byte but carries on, so a later backspace or newline still works: with a limit
        // of 3, "abcd\b" ends as "ab".
        if (characterLimit > 0 && static_cast<int>(next.size()) >= characterLimit) continue;
        if (Accepts(c, next)) next += c;
    }
    Assign(next, true);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnDeselect() {
    EndEdit(false);
    Selectable::OnDeselect();
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_) return;
    if (Input::GetKeyDown(KeyCode::Escape)) {
        EndEdit(true);
    } else if (Input::GetKeyDown(KeyCode::Return)) {
        // Sent through TypeText so that the line type decides between a new line and the end of
        // the edit.
        TypeText("\n");
    } else if (Input::GetKeyDown(KeyCode::Backspace)) {
        TypeText("\b");
    }
}

void InputField::Start() { UpdateLabel(); }

void InputField::OnDisable() {
    // Disabling in the middle of an edit keeps the typed text and still raises onEndEdit.
    EndEdit(false);
    Selectable::OnDisable();
}

void InputField::Describe(TypeBuilder<InputField>& t) {
    t.Base<Selectable>();
    t.Field("textComponent", &InputField::textComponent);
    t.Field("placeholder", &InputField::placeholder);
    t.Field("contentType", &InputField::contentType);
    t.Field("lineType", &InputField::lineType);
    t.Field("characterLimit", &InputField::characterLimit);
    t.Field("readOnly", &InputField::readOnly);
    // Loaded text goes through Fit and onto the label, but raises no onValueChanged.
    t.Property("text", &InputField::text, &InputField::SetTextWithoutNotify);
    t.Field("onValueChanged", &InputField::onValueChanged);
    t.Field("onEndEdit", &InputField::onEndEdit);
    t.Method("ActivateInputField", &InputField::ActivateInputField);
    t.Method("DeactivateInputField", &InputField::DeactivateInputField);
}

}  // namespace engine
