// The resource folder is found from the executable: beside it, one up, or in the install prefix.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include <fstream>

#include "engine/platform/ResourceRoot.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Builds a throwaway install tree under the temporary directory and checks which resource folder
// the search picks. The process id in the name keeps runs in separate processes apart, and the
// tree is cleared before and after each test.
class ResourceRootTest : public ::testing::Test {
protected:
    ResourceRootTest() {
        root = fs::temp_directory_path() / ("parkway-root-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "bin");
    }
    ~ResourceRootTest() override { fs::remove_all(root); }
    void MakeRoot(const fs::path& folder) {
        fs::create_directories(folder / "Scenes");
        std::ofstream(folder / "Scenes" / "build.json") << "{\"scenes\": []}";
    }
    fs::path root;
};

TEST_F(ResourceRootTest, SearchesBesideThenUpThenTheInstallPrefix) {
    // This file is never created: the search uses only the path.
    const fs::path exe = root / "bin" / "parkway";
    EXPECT_FALSE(FindResourceRoot(exe)) << "nothing there yet";
    fs::create_directories(root / "resources");  // a folder without the build list does not count
    EXPECT_FALSE(FindResourceRoot(exe));

    // Folders are filled from last choice to first and the earlier ones stay, so each step shows
    // that the new one takes precedence.
    MakeRoot(root / "share" / "parkway" / "resources");
    EXPECT_EQ(FindResourceRoot(exe), fs::weakly_canonical(root / "share" / "parkway" / "resources"));
    MakeRoot(root / "resources");
    EXPECT_EQ(FindResourceRoot(exe), fs::weakly_canonical(root / "resources"));
    MakeRoot(root / "bin" / "resources");
    EXPECT_EQ(FindResourceRoot(exe), fs::weakly_canonical(root / "bin" / "resources"));
    // An empty path is what RunningExecutable returns on failure.
    EXPECT_FALSE(FindResourceRoot(""));
}

}  // namespace
