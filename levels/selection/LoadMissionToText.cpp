/*
 * Finds the current level's record through Main and the user's nowlevel, and leaves the text
 * fields as they are when any link in that chain is null.
 */
#include "levels/selection/LoadMissionToText.h"

#include "core/Main.h"
#include "core/records/LevelData.h"
#include "core/records/UserData.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Text.h"

void LoadMissionToText::Start() {
    Main* main = Main::Sington();
    std::shared_ptr<UserData> user = main ? main->GetUserData() : nullptr;
    if (!user) return;
    std::shared_ptr<LevelData> level = main->GetNowLevelData(user->nowlevel);
    if (!level) return;
    const std::string texts[3] = {level->mission1.get(), level->mission2.get(), level->mission3.get()};
    // Pairs by index up to the shorter side: two fields get the first two texts, and a null field
    // is skipped without shifting the others.
    for (size_t i = 0; i < list.size() && i < 3; ++i)
        if (list[i]) list[i]->text = texts[i];
}

void LoadMissionToText::Describe(engine::TypeBuilder<LoadMissionToText>& t) {
    t.Base<engine::Script>();
    t.Field("list", &LoadMissionToText::list);
}
