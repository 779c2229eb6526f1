#pragma once
// A one-line (or multi-line) text entry. A press focuses it; typed characters are checked
// against the content type and the character limit; Return (single line) or losing focus ends
// the edit and fires onEndEdit, Escape ends it with the text it had when focused.
// Keys come from Input; typed characters arrive through TypeText.
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/widgets/Selectable.h"

namespace engine {

class Graphic;
class Text;

class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType {
        Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin
    };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    Ref<Text> textComponent;  // shows the text (asterisks for passwords and pins)
    Ref<Graphic> placeholder;  // shown while the text is empty
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    int characterLimit = 0;  // 0: no limit
    bool readOnly = false;
    char asteriskChar = '*';
    EventOf<std::string> onValueChanged;
    EventOf<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    // The limit applies; a single-line field drops line breaks.
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Characters typed while focused: '\b' deletes the last character, '\n' ends a single-line
    // edit; characters the content type refuses are skipped.
    void TypeText(std::string_view typed);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDeselect() override;
    void Update() override;
    void Start() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<InputField>& t);

private:
    bool Accepts(char c, const std::string& current) const;
    std::string Fit(std::string value) const;
    void Assign(std::string value, bool notify);
    void UpdateLabel();
    void EndEdit(bool restore);

    std::string text_;
    std::string textOnFocus_;
    bool focused_ = false;
};

}  // namespace engine
