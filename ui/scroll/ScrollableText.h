#pragma once
// A log view: coloured lines appended to one text inside a scroll view, wrapped to the width of
// the text area (measured every frame from the font size). Continuation lines are indented.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Scrollbar;
class Text;
}  // namespace engine

class ScrollableText : public engine::Script {
public:
    std::vector<std::string> messages;    // every formatted line so far
    std::vector<std::string> nowMessage;  // the lines of the last append
    int pageCount = 10;                   // lines the text area is at least high
    engine::Ref<engine::Text> textCompoment;
    int heightLineCountLimit = 2;
    int widthCharLimit = 0;
    engine::Vector2 fontSizeScale{1.0f, 1.0f};  // character width and line height per font size
    engine::Vector2 rectSize;
    engine::Ref<engine::Scrollbar> scrollbar;
    std::string colorFormat = "<color={0}>{1}</color>";

    void Append(const std::string& message);
    void Append(const std::string& messageStr, const engine::Color32& targetColor);
    void ClearMessage();
    float GetTargetHeight(int count) const;
    std::string GetAddShowMessage() const;
    static std::string GetColorHexString(const engine::Color32& targetColor);
    static std::string TenToHex(uint8_t target);

    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<ScrollableText>& t);

private:
    void SplitIntoLines(const std::string& message);
    void SetTextHeight(float height);
};
