// The game may be killed at any moment: whatever a set returned from must be there on the next run.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/tests/PrefsTestFolder.h"

namespace engine {
namespace {

TEST(PrefsDurability, EverySetSurvivesAKillRightAfterItReturns) {
    testing::PrefsTestFolder folder;
    const auto file = folder.Path() / "prefs.db";
    Prefs::Use(nullptr);

    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // No test macros here: only the parent reports.
        SetConsoleLogging(false);
        Prefs::Use(Prefs::OpenFile(file));
        Prefs::SetInt("coins", 1250);
        Prefs::SetFloat("volume", 0.35f);
        Prefs::SetString("garage", "city bus");
        Prefs::SetInt("career.level", 2);
        Prefs::SetInt("career.level", 3);
        Prefs::SetInt("tutorial.shown", 1);
        Prefs::DeleteKey("tutorial.shown");
        raise(SIGKILL);
        _exit(1);
    }

    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended another way: " << status;

    LogCapture log;
    Prefs::Use(Prefs::OpenFile(file));
    EXPECT_EQ(Prefs::GetInt("coins"), 1250);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.35f);
    EXPECT_EQ(Prefs::GetString("garage"), "city bus");
    EXPECT_EQ(Prefs::GetInt("career.level"), 3);
    EXPECT_FALSE(Prefs::HasKey("tutorial.shown"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    Prefs::Use(nullptr);
}

}  // namespace
}  // namespace engine
