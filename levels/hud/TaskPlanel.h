#pragma once
// The level's three task texts, on the HUD's task panel and on the level selection screen, with
// the marks of the tasks already earned once and, in a level, of each task won or lost.
#include <memory>
#include <vector>

#include "core/records/LevelData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Text;
}
class TwoStateButton;

class TaskPlanel : public engine::Script {
public:
    engine::Ref<engine::Text> Task1Text;
    engine::Ref<engine::Text> Task2Text;
    engine::Ref<engine::Text> Task3Text;
    std::vector<engine::Ref<engine::GameObject>> stars;  // earned-once marks
    engine::Ref<TwoStateButton> weatherImage;            // one icon per weather preset
    std::vector<engine::Ref<TwoStateButton>> buttons;    // per-task result marks

    // Texts, earned-once marks and weather icon of the chosen level (level selection).
    void Show();
    // The texts only (the HUD's task panel).
    void showTaskPanel();
    // Task `index` (1 to 3) won or lost in this level; other indexes are logged and ignored.
    void showMissionComplete(int index);
    void showMissionFail(int index);

    static void Describe(engine::TypeBuilder<TaskPlanel>& t);

private:
    std::shared_ptr<LevelData> ChosenLevel(const char* caller);
    void FillTexts(const LevelData& level);
    void MarkTask(int index, bool won, const char* caller);
};
