/*
 * Runs the file helpers against a real folder and checks return values, log lines and what is left
 * on disk. The fixture gives each test its own log capture and folder object, so the tests do not
 * depend on each other. The failure tests provoke real errors through folder permissions, a folder
 * in the way and missing paths, then check that neither the old contents nor the folder listing
 * changed.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/testing/TempFolder.h"

namespace fs = std::filesystem;
namespace files = engine::files;

namespace {

class FilesTest : public ::testing::Test {
protected:
    // Every entry in the folder, to see leftover temp files.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Members are built in this order and destroyed in reverse: dir_ needs folder_ to exist first,
    // and capture_ outlives both.
    engine::LogCapture capture_;
    engine::testing::TempFolder folder_{"files"};
    fs::path dir_ = folder_.Path();
};

TEST_F(FilesTest, WriteAllTextReplacesAtomicallyAndLeavesNoTempFile) {
    const fs::path save = dir_ / "save.json";
    ASSERT_TRUE(files::WriteAllText(save, "old contents that are longer"));
    // The second text is shorter on purpose: overwriting in place without truncating would leave
    // "new contents that are longer".
    ASSERT_TRUE(files::WriteAllText(save, "new"));
    EXPECT_EQ(files::ReadAllText(save), "new");
    EXPECT_EQ(Entries(), std::vector<std::string>{"save.json"});
}

TEST_F(FilesTest, FailedWriteKeepsTheOldFile) {
    // Root can create files in a folder without write permission, so the write would succeed and
    // the test would prove nothing.
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
    const fs::path save = dir_ / "save.json";
    ASSERT_TRUE(files::WriteAllText(save, "kept"));
    // A read-only folder refuses the temp file, so the rename never happens.
    ::chmod(dir_.c_str(), 0500);
    // The result is held until the permissions are back, so the folder is writable again before
    // any check runs.
    const bool wrote = files::WriteAllText(save, "lost");
    ::chmod(dir_.c_str(), 0700);
    EXPECT_FALSE(wrote);
    // The step that fails is creating the temp file, whose name starts with "save.json", so the
    // log line contains it.
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Error, "save.json"));
    EXPECT_EQ(files::ReadAllText(save), "kept");
    EXPECT_EQ(Entries(), std::vector<std::string>{"save.json"});
}

TEST_F(FilesTest, FailedRenameRemovesTheTempFile) {
    // A folder in the way makes the final rename fail after the temp file was fully written.
    const fs::path blocked = dir_ / "blocked";
    // rename() cannot put a plain file over a directory, so the write gets as far as its last
    // step.
    ASSERT_TRUE(files::CreateDirectories(blocked / "inside"));
    EXPECT_FALSE(files::WriteAllText(blocked, "data"));
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Error, "blocked"));
    // Entries() looks only at the top level, so "inside" is not listed, while a leftover temp file
    // beside "blocked" would be.
    EXPECT_EQ(Entries(), std::vector<std::string>{"blocked"});
}

TEST_F(FilesTest, BytesRoundTripIncludingZerosAndEmptyFiles) {
    // 200000 bytes exceed the reader's 64 KiB buffer, so several chunks must be joined, the last
    // one partly filled.
    std::vector<std::uint8_t> bytes(200000);
    // The cast keeps the low 8 bits: i = 37 gives 259, stored as 3. As 7 is odd, every 256 steps
    // cover all byte values, zero included.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
    ASSERT_TRUE(files::WriteAllBytes(dir_ / "blob.bin", bytes));
    EXPECT_EQ(files::ReadAllBytes(dir_ / "blob.bin"), bytes);
    ASSERT_TRUE(files::WriteAllBytes(dir_ / "empty.bin", {}));
    // An empty file must give an empty vector, not nullopt, which is reserved for failure.
    EXPECT_EQ(files::ReadAllBytes(dir_ / "empty.bin"), std::vector<std::uint8_t>{});
}

TEST_F(FilesTest, MissingTargetsFailWithALogLine) {
    EXPECT_EQ(files::ReadAllText(dir_ / "missing.txt"), std::nullopt);
    EXPECT_EQ(files::ReadAllBytes(dir_), std::nullopt);  // a folder is not a file
    // Writing does not create missing parents, so opening the temp file fails.
    EXPECT_FALSE(files::WriteAllText(dir_ / "no-such-folder" / "a.txt", "x"));
    EXPECT_EQ(files::LastWriteTimeUnix(dir_ / "missing.txt"), std::nullopt);
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Warning, "missing.txt"));
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Error, "no-such-folder"));
}

TEST_F(FilesTest, ExistsDeleteAndFolders) {
    const fs::path file = dir_ / "a.txt";
    const fs::path nested = dir_ / "x" / "y";
    ASSERT_TRUE(files::WriteAllText(file, "a"));
    ASSERT_TRUE(files::CreateDirectories(nested));
    ASSERT_TRUE(files::WriteAllText(nested / "b.txt", "b"));

    EXPECT_TRUE(files::Exists(file));
    EXPECT_FALSE(files::Exists(nested));
    EXPECT_TRUE(files::DirectoryExists(nested));
    EXPECT_FALSE(files::DirectoryExists(file));
    // A file cannot be a parent folder, so this fails and "a.txt" stays as it is.
    EXPECT_FALSE(files::CreateDirectories(file / "sub"));

    EXPECT_FALSE(files::Delete(nested));  // folders go through DeleteDirectory
    EXPECT_FALSE(files::DeleteDirectory(file));
    EXPECT_TRUE(files::Delete(file));
    EXPECT_FALSE(files::Exists(file));
    EXPECT_TRUE(files::Delete(file));  // already gone is still success
    EXPECT_TRUE(files::DeleteDirectory(dir_ / "x"));
    EXPECT_FALSE(files::DirectoryExists(dir_ / "x"));
    // The second call finds nothing to remove and still reports success.
    EXPECT_TRUE(files::DeleteDirectory(dir_ / "x"));
}

TEST_F(FilesTest, ListFilesSortsAndFiltersByExtension) {
    // The files are created out of order and with mixed case, so both sorting and case-blind
    // matching are put to work.
    for (const char* name : {"b.json", "a.JSON", "c.txt", "noext"}) ASSERT_TRUE(files::WriteAllText(dir_ / name, ""));
    // The name matches the ".json" filter, but folders must never be listed.
    ASSERT_TRUE(files::CreateDirectories(dir_ / "folder.json"));

    const auto names = [](const std::vector<fs::path>& paths) {
        std::vector<std::string> out;
        for (const auto& p : paths) out.push_back(p.filename().string());
        return out;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(names(files::ListFiles(dir_)), (Names{"a.JSON", "b.json", "c.txt", "noext"}));
    EXPECT_EQ(names(files::ListFiles(dir_, ".json")), (Names{"a.JSON", "b.json"}));
    EXPECT_EQ(names(files::ListFiles(dir_, "txt")), (Names{"c.txt"}));
    EXPECT_TRUE(files::ListFiles(dir_ / "missing").empty());
}

// Times come from the file system itself, so a slow or skewed test machine cannot fail this and a
// wrong epoch or unit cannot pass it.
TEST_F(FilesTest, LastWriteTimeIsUnixSeconds) {
    const fs::path file = dir_ / "t.txt";
    ASSERT_TRUE(files::WriteAllText(file, "t"));
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(files::LastWriteTimeUnix(file), std::optional<std::int64_t>(info.st_mtime));

    // The two times differ, so returning the access time would show. The 999999999 nanoseconds
    // check that the fraction is dropped: rounding would give 1234567891.
    const struct timespec stamped[2] = {{1000000000, 0}, {1234567890, 999999999}};  // access, modified
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), stamped, 0), 0);
    EXPECT_EQ(files::LastWriteTimeUnix(file), std::optional<std::int64_t>(1234567890));
    EXPECT_FALSE(files::LastWriteTimeUnix(dir_ / "missing").has_value());
}

}  // namespace
