/*
 * Fills the panel from the chosen level's record, found through Main by the user's `nowlevel`.
 * Both ways of showing go through ChosenLevel, which turns a missing or empty record into null, so
 * the panel then keeps what it had. Win and loss marks don't touch the record: they go through
 * MarkTask, which checks the index before it changes a button.
 */
#include "levels/hud/TaskPlanel.h"

#include <string>

#include "core/records/GameDataExtensions.h"
#include "core/Main.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Text.h"
#include "ui/TwoStateButton.h"

// `caller` only names the public method in the warning. The returned shared pointer keeps the
// record alive while its caller reads from it.
std::shared_ptr<LevelData> TaskPlanel::ChosenLevel(const char* caller) {
    std::shared_ptr<LevelData> level =
        Main::Sington()->GetNowLevelData(Main::Sington()->GetUserData()->nowlevel);
    if (GameDataExtensions::IsNullOrEmpty(level)) {
        engine::LogWarning(std::string("TaskPlanel.") + caller + ": no record of the chosen level", this);
        return nullptr;
    }
    return level;
}

void TaskPlanel::FillTexts(const LevelData& level) {
    if (Task1Text) Task1Text->text = level.mission1.get();
    if (Task2Text) Task2Text->text = level.mission2.get();
    if (Task3Text) Task3Text->text = level.mission3.get();
}

void TaskPlanel::Show() {
    std::shared_ptr<LevelData> level = ChosenLevel("Show");
    if (!level) return;
    FillTexts(*level);
    const bool earned[3] = {level->mission1complete, level->mission2complete, level->mission3complete};
    // Stops at the shorter of `stars` and the three flags: with two stars set, the third task's
    // flag is not shown, and a fourth star would be left as it is.
    for (size_t k = 0; k < stars.size() && k < 3; ++k)
        if (stars[k]) stars[k]->SetActive(earned[k]);
    if (weatherImage) weatherImage->ChangeTo(level->weatherSave);
}

void TaskPlanel::showTaskPanel() {
    if (std::shared_ptr<LevelData> level = ChosenLevel("showTaskPanel")) FillTexts(*level);
}

// `index` counts from 1 while `buttons` counts from 0. The range check comes first, so neither the
// cast to size_t nor `index - 1` can see a value below 1. With two buttons, index 3 passes the
// range check but gives a null mark, which is logged.
void TaskPlanel::MarkTask(int index, bool won, const char* caller) {
    if (index < 1 || index > 3) {
        engine::LogWarning(std::string("TaskPlanel.") + caller + ": no task " + std::to_string(index), this);
        return;
    }
    TwoStateButton* mark = static_cast<size_t>(index) <= buttons.size() ? buttons[index - 1].get() : nullptr;
    if (!mark) {
        engine::LogWarning(
            std::string("TaskPlanel.") + caller + ": no mark for task " + std::to_string(index), this);
        return;
    }
    // Shown for a loss as well as a win; only the button's state tells them apart.
    mark->gameObject()->SetActive(true);
    if (won)
        mark->ChangeToSelect();
    else
        mark->ChangeToNormal();
}

void TaskPlanel::showMissionComplete(int index) {
    MarkTask(index, true, "showMissionComplete");
}

void TaskPlanel::showMissionFail(int index) {
    MarkTask(index, false, "showMissionFail");
}

void TaskPlanel::Describe(engine::TypeBuilder<TaskPlanel>& t) {
    t.Base<engine::Script>();
    t.Field("Task1Text", &TaskPlanel::Task1Text);
    t.Field("Task2Text", &TaskPlanel::Task2Text);
    t.Field("Task3Text", &TaskPlanel::Task3Text);
    t.Field("stars", &TaskPlanel::stars);
    t.Field("weatherImage", &TaskPlanel::weatherImage);
    t.Field("buttons", &TaskPlanel::buttons);
    t.Method("Show", &TaskPlanel::Show);
    t.Method("showTaskPanel", &TaskPlanel::showTaskPanel);
    t.Method("showMissionComplete", &TaskPlanel::showMissionComplete);
    t.Method("showMissionFail", &TaskPlanel::showMissionFail);
}
