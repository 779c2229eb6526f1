/*
 * Tests the promotion cache on real files in a temporary folder: how names are built, which files
 * trimming deletes, the fallback folder, and the loader's checks on downloaded bytes. The fixture
 * points the cache's global folders at a fresh tree for each test and undoes that afterwards. Log
 * messages are captured and serve as evidence of the path taken.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/crypto/Digest.h"
#include "engine/log/Log.h"
#include "engine/resources/ImageCodec.h"
#include "engine/resources/Sprite.h"
#include "services/promotion/cache/PromotCache.h"
#include "services/promotion/cache/PromotResourceInfoLoader.h"
#include "services/promotion/tests/FakePromotServer.h"

namespace {

using namespace PromotSystem;
namespace fs = std::filesystem;

// With no md5 given the digest stays empty, which the loader test uses as a case of its own.
PromotResponseBodyResourceInfo Resource(int type, std::string id, std::string name, std::string md5 = "") {
    PromotResponseBodyResourceInfo info;
    info.resource_type = static_cast<PromotResourceType>(type);
    info.resource_id = std::move(id);
    info.name = std::move(name);
    info.md5 = std::move(md5);
    return info;
}

class PromotCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests that run side by side out of each other's files.
        root_ = fs::temp_directory_path() / ("parkway-promot-cache-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        dir_ = root_ / "shared" / "cachePromot";
        // The tests write into these folders straight away, so they must exist once this returns.
        PromotCache::UseFolders(dir_, root_ / "self");
    }
    void TearDown() override {
        // The folders are global to the cache, so they are forgotten before the tree is removed.
        PromotCache::ForgetFolders();
        fs::remove_all(root_);
    }

    void Touch(const std::string& name, int age) {
        // The temporary stream closes at the end of this statement, before the time is set; a
        // later write would make the file new again.
        std::ofstream(dir_ / name) << name;
        fs::last_write_time(dir_ / name, fs::file_time_type::clock::now() - std::chrono::hours(age));
    }

    engine::LogCapture log_;
    fs::path root_;
    fs::path dir_;
};

TEST_F(PromotCacheTest, FileNamesComeFromTypeIdAndExtensionAndStayInsideTheFolder) {
    struct Case {
        int type;
        const char* id;
        const char* name;
        const char* expected;
    };
    // The name is type, underscore, id, then the text from the last dot on, with slashes,
    // backslashes and the id's dots dropped: "x.p/n\g" ends in ".png". Without a dot the whole
    // name is added, a lone dot adds nothing, and an empty id gives no name at all.
    const Case cases[] = {
        {2, "17", "banner.jpg", "2_17.jpg"},
        {4, "17", "clip", "4_17clip"},
        {1, "../../x", "a.png", "1_x.png"},
        {1, "a/b", "a.png", "1_ab.png"},
        {1, "..\\x", "a.png", "1_x.png"},
        {0, "ok-id_1", "name.tar.gz", "0_ok-id_1.gz"},
        {0, "7", "x.p/n\\g", "0_7.png"},
        {0, "7", "x.", "0_7"},
        {0, "", "", ""},
    };
    for (const Case& c : cases) {
        const std::string name = PromotCache::CacheFileName(Resource(c.type, c.id, c.name));
        EXPECT_EQ(name, c.expected) << c.id << " " << c.name;
        if (!name.empty()) {
            EXPECT_TRUE(PromotCache::IsCacheFileName(name)) << name;
            const fs::path saved = PromotCache::SaveFileToCachesDir(name, {1, 2, 3}, false);
            EXPECT_EQ(saved.parent_path(), dir_) << name;
        }
    }
    // Names that could lead out of the folder get an empty path rather than a cleaned one.
    for (const char* bad : {"../x", "a/b", "..", "..\\x", ""})
        EXPECT_EQ(PromotCache::GetCacheFullPath(bad), "") << bad;
    // These are the places one and two steps up from the cache folder, where "../x" and "../../x"
    // would have landed.
    EXPECT_FALSE(fs::exists(root_ / "shared" / "x"));
    EXPECT_FALSE(fs::exists(root_ / "x"));
}

TEST_F(PromotCacheTest, TrimKeepsTheNewestOfEachGroupAndNeverForeignFiles) {
    for (int i = 0; i < 250; ++i) Touch("1_" + std::to_string(i) + ".png", 1000 - i);  // higher i is newer
    // Videos are a group of their own with a separate limit, although all of them are newer than
    // the pictures.
    for (int i = 0; i < 12; ++i) Touch("4_" + std::to_string(i) + ".mp4", 500 - i);
    Touch("notes.txt", 5000);
    Touch("settings", 5000);
    // A folder named like a cached picture: it must be neither deleted nor counted towards the
    // limit.
    fs::create_directories(dir_ / "1_sub.png");

    PromotCache::ClaimCachesDirFiles(0, 0);  // limits of 0 keep everything
    // 250 pictures, 12 videos, 2 foreign files and the folder make 265.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 265);

    // Up to 10 videos and 200 others stay. The oldest go first: pictures 0 to 49 and videos 0 and
    // 1.
    PromotCache::ClaimCachesDirFiles(10, 200);
    for (int i = 0; i < 250; ++i)
        EXPECT_EQ(fs::exists(dir_ / ("1_" + std::to_string(i) + ".png")), i >= 50) << i;
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(fs::exists(dir_ / ("4_" + std::to_string(i) + ".mp4")), i >= 2) << i;
    // The foreign files are older than anything deleted, so it is their names that save them, not
    // their age.
    EXPECT_TRUE(fs::exists(dir_ / "notes.txt"));
    EXPECT_TRUE(fs::exists(dir_ / "settings"));
    EXPECT_TRUE(fs::is_directory(dir_ / "1_sub.png"));
    EXPECT_TRUE(log_.Contains("Video Count:12 maxVideoCount:10"));
    EXPECT_TRUE(log_.Contains("Delete Cache File4_0.mp4 -> "));
}

TEST_F(PromotCacheTest, UnusableSharedFolderFallsBackToTheGamesOwn) {
    // A plain file in the place of a parent folder makes creation fail for any user, which removed
    // write permission would not do for root.
    std::ofstream(root_ / "blocker") << "a file where the folder should be";
    PromotCache::UseFolders(root_ / "blocker" / "cachePromot", root_ / "self");
    EXPECT_EQ(PromotCache::CachesDir(), (root_ / "self").string() + "/");
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Access Denied! --> Use Self Cache Folder:"));
}

TEST_F(PromotCacheTest, LoaderAcceptsOnlyBytesMatchingTheirDigestAndCapsPictures) {
    const auto png = engine::image_codec::EncodePng(
        4, 2, std::vector<engine::Color32>(8, engine::Color32{255, 0, 0, 255}));
    const std::string bytes(png.begin(), png.end());
    // The digest is of the real picture, so the three bytes fed in first must fail.
    PromotResourceInfoLoader loader(Resource(0, "9", "icon.png", promot_test::FakePromotServer::Md5(bytes)));
    loader.SetData({1, 2, 3});
    EXPECT_EQ(loader.state, PromotResourceInfoLoaderState::Failed);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Error Data File MD5(9,Icon,)"));
    // The same loader takes the right bytes after a failure, so Failed is not final.
    loader.SetData(png);
    ASSERT_EQ(loader.state, PromotResourceInfoLoaderState::Success);
    EXPECT_TRUE(fs::exists(dir_ / "0_9.png"));
    const auto sprite = loader.GetSprite();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture->width, 4);
    EXPECT_EQ(loader.GetFilePath(), (dir_ / "0_9.png").string());

    // A missing digest is a mismatch, not a pass, even for a valid picture.
    PromotResourceInfoLoader noDigest(Resource(0, "10", "icon.png"));
    noDigest.SetData(png);
    EXPECT_EQ(noDigest.state, PromotResourceInfoLoaderState::Failed);

    // One pixel over the limit on one side only, with a correct digest, so the size alone can
    // cause the refusal.
    const auto wide = engine::image_codec::EncodePng(
        PromotResourceInfoLoader::kMaxImageSide + 1, 1,
        std::vector<engine::Color32>(PromotResourceInfoLoader::kMaxImageSide + 1));
    PromotResourceInfoLoader huge(Resource(0, "11", "huge.png", engine::Md5Hex(wide)));
    huge.SetData(wide);
    ASSERT_EQ(huge.state, PromotResourceInfoLoaderState::Success);
    // The size is judged when the sprite is asked for, not in SetData, and the refusal turns the
    // state from Success to Failed.
    EXPECT_FALSE(huge.GetSprite());
    EXPECT_EQ(huge.state, PromotResourceInfoLoaderState::Failed);
}

}  // namespace
