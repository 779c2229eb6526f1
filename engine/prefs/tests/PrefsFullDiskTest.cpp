// A full disk: writes fail with a logged error, the last good values stay readable, nothing is
// moved aside, and everything set meanwhile is written once space returns. Needs a real full
// file system, so it mounts a small tmpfs (root only; skipped with a message otherwise).
#include <sys/mount.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A tmpfs of a few hundred kilobytes, unmounted however the test ends.
class SmallDisk {
public:
    explicit SmallDisk(const fs::path& at) : path_(at) {
        fs::create_directories(path_);
        mounted_ = mount("tmpfs", path_.c_str(), "tmpfs", 0, "size=512k") == 0;
        if (!mounted_) error_ = std::strerror(errno);
    }
    ~SmallDisk() {
        if (mounted_) umount2(path_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    const std::string& error() const { return error_; }

    // Fills what is left with a file; Free() takes it away again.
    void Fill() {
        std::ofstream filler(path_ / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size())) {
        }
    }
    void Free() { fs::remove(path_ / "filler"); }

private:
    fs::path path_;
    bool mounted_ = false;
    std::string error_;
};

bool AnythingMovedAside(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return true;
    }
    return false;
}

TEST(PrefsFullDisk, WritesFailLoudlyKeepWhatWasStoredAndCatchUpWhenSpaceReturns) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root; the full-disk test did not run";
    testing::TempFolder folder("fulldisk");
    SmallDisk disk(folder / "disk");
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here (" << disk.error() << "); the full-disk test did not run";
    const fs::path file = folder / "disk" / "prefs.db";
    LogCapture log;

    Prefs::Use(Prefs::OpenFile(file));
    Prefs::SetInt("coins", 100);
    Prefs::SetString("garage", "city bus");
    ASSERT_EQ(log.Count(LogLevel::Error), 0u);

    disk.Fill();
    const std::string layout(100000, 'L');  // needs pages the disk no longer has
    Prefs::SetString("garage.layout", layout);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "could not save key 'garage.layout'"));
    EXPECT_EQ(Prefs::GetString("garage.layout"), layout);  // this run goes on with it
    EXPECT_EQ(Prefs::GetInt("coins"), 100);

    disk.Free();
    Prefs::SetInt("coins", 300);  // takes the waiting layout along
    Prefs::Use(nullptr);
    Prefs::Use(Prefs::OpenFile(file));
    EXPECT_EQ(Prefs::GetInt("coins"), 300);
    EXPECT_EQ(Prefs::GetString("garage.layout"), layout);

    // A start on a full disk keeps the save where it is and reads all of it.
    Prefs::Use(nullptr);
    disk.Fill();
    log.Clear();
    Prefs::Use(Prefs::OpenFile(file));
    EXPECT_EQ(Prefs::GetInt("coins"), 300);
    EXPECT_EQ(Prefs::GetString("garage"), "city bus");
    EXPECT_FALSE(AnythingMovedAside(folder / "disk"));
    Prefs::Use(nullptr);
    disk.Free();
}

}  // namespace
}  // namespace engine
