// One copy of the game per data folder, and the lock never outlives the copy that held it.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "engine/app/DataFolderLock.h"
#include "engine/testing/TempFolder.h"

namespace engine {
namespace {

using Result = DataFolderLock::Result;

// The folder path is passed before it exists, so this also covers a first run. The refusal has to
// name the lock file in its message.
TEST(DataFolderLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    testing::TempFolder folder("lock");
    const auto data = folder / "data";  // made by the lock
    std::string problem;
    DataFolderLock first;
    ASSERT_EQ(first.Take(data, problem), Result::Taken) << problem;
    {
        DataFolderLock second;
        EXPECT_EQ(second.Take(data, problem), Result::HeldElsewhere);
        EXPECT_NE(problem.find(DataFolderLock::kFileName), std::string::npos) << problem;
        EXPECT_FALSE(second.Held());
    }
    first = DataFolderLock();  // released
    DataFolderLock third;
    EXPECT_EQ(third.Take(data, problem), Result::Taken) << problem;
}

TEST(DataFolderLock, AKilledHolderLeavesNoLockBehind) {
    testing::TempFolder folder("lock");
    // The pipe orders the two processes: the parent's read blocks until the child has tried to
    // take the lock, so the refusal checked below cannot come too early.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        DataFolderLock lock;
        std::string problem;
        char took = lock.Take(folder.Path(), problem) == Result::Taken ? 'y' : 'n';
        // _exit ends the child without running destructors for the objects it inherited through
        // fork.
        if (write(ready[1], &took, 1) != 1) _exit(2);
        pause();  // until killed
        _exit(1);
    }
    char took = 0;
    ASSERT_EQ(read(ready[0], &took, 1), 1);
    ASSERT_EQ(took, 'y');

    std::string problem;
    DataFolderLock mine;
    EXPECT_EQ(mine.Take(folder.Path(), problem), Result::HeldElsewhere);
    // SIGKILL cannot be caught, so the child's lock destructor never runs and the release has to
    // come from the process ending.
    kill(child, SIGKILL);
    int status = 0;
    // kill can return before the child is gone; waiting for it ensures that it has ended before
    // the retry.
    waitpid(child, &status, 0);
    EXPECT_EQ(mine.Take(folder.Path(), problem), Result::Taken) << problem;
    close(ready[0]);
    close(ready[1]);
}

}  // namespace
}  // namespace engine
