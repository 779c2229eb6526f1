// The headless demo as ./play runs it: the scripted player starts a fresh install at the splash,
// goes through the title, two career levels (the second chosen on the map screen after the
// garage and the mode panel) and leaves through the back key and the exit dialog. The stored
// progress is read back from the data folder afterwards.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/testing/TempFolder.h"

namespace {

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(MenuRoadTest, AFreshInstallPlaysFromTheSplashToTheExitDialog) {
    engine::testing::TempFolder data("menu-road");
    const std::string command = std::string("'") + PARKWAY_EXECUTABLE + "' --headless --autoplay --data-dir '" +
                                data.Path().string() + "' > '" + (data / "out.txt").string() + "' 2> '" +
                                (data / "err.txt").string() + "'";
    const int status = std::system(command.c_str());
    const std::string out = Read(data / "out.txt");
    const std::string err = Read(data / "err.txt");
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << out << err;
    EXPECT_EQ(Count(out, "level 1 started"), 1) << out;
    EXPECT_EQ(Count(out, "level 2 started"), 1) << out;
    EXPECT_EQ(Count(out, "] won with"), 2) << out;
    EXPECT_NE(out.find("Menu driver: the road is done"), std::string::npos) << out;

    engine::Prefs::Use(engine::Prefs::OpenFile(data / "prefs.db"));
    EXPECT_EQ(engine::Prefs::GetInt("hasStartUpBefore"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("isFirstEnterGame"), 1);
    // Both levels won with at least the first star, the next one open and chosen by Next.
    for (const char* level : {"level1", "level2"}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(engine::Prefs::GetInt(std::string(level) + "_mission1complete"), 1);
        EXPECT_GE(engine::Prefs::GetInt(std::string(level) + "_nowStars"), 1);
    }
    EXPECT_EQ(engine::Prefs::GetInt("level3_isunlcok"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("UserData_nowlevel"), 3);
    EXPECT_GT(engine::Prefs::GetInt("UserData_money"), 500);  // the new install's coins plus rewards
    // The first level is the title's free first drive; the map screen's play spends one point.
    EXPECT_EQ(engine::Prefs::GetInt("UserData_gamePP"), 9);
    engine::Prefs::Use(engine::Prefs::InMemory());
}

}  // namespace
