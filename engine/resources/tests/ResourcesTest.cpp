/*
 * Runs Resources against real files in a temporary folder, from path checking through extension
 * lookup and loading to the cache. The fixture points the global root at that folder, tests write
 * files with Write, then Load them by a path without extension and inspect the asset and the
 * captured log. A missing resource is expected to log a warning, while refused paths, undecodable
 * files and types without a loader log errors; all of them give null. Later tests cover cache
 * lifetime and loaders for types defined here.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/TextAsset.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/tests/WavBuilder.h"
#include "engine/testing/TempFolder.h"

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::Resources;

namespace {

// A throw-away resource folder; the previous root comes back afterwards.
class ResourcesTest : public ::testing::Test {
protected:
    // The root is shared by the whole process, so the old value is saved before it is replaced.
    void SetUp() override {
        previousRoot_ = Resources::Root();
        Resources::SetRoot(root_);
    }
    // Runs before the fixture's members are destroyed, so the root no longer points at folder_
    // when that goes away.
    void TearDown() override { Resources::SetRoot(previousRoot_); }
    // A failed ASSERT leaves only this helper, not the calling test, which then runs on without
    // the file.
    void Write(const std::string& relative, const std::vector<std::uint8_t>& bytes) {
        ASSERT_TRUE(engine::files::CreateDirectories((root_ / relative).parent_path()));
        ASSERT_TRUE(engine::files::WriteAllBytes(root_ / relative, bytes));
    }
    void Write(const std::string& relative, std::string_view text) {
        Write(relative, std::vector<std::uint8_t>(text.begin(), text.end()));
    }

    // Collects messages for the whole test; call Clear when a check must see only what follows.
    engine::LogCapture capture_;
    fs::path previousRoot_;
    engine::testing::TempFolder folder_{"resources"};
    // Must stay declared after folder_, because members are initialised in declaration order and
    // this one reads folder_.
    fs::path root_ = folder_.Path();
};

// Dots inside a name are fine, but two in a row are refused even where they are no parent step, as
// in "a..b". Backslashes, drive prefixes and empty path parts are refused too.
TEST(ResourcesPath, SafetyTable) {
    const std::vector<std::pair<const char*, bool>> cases = {
        {"Level1", true},          {"Level/Level1", true},      {"Cars/Red Car_2", true},
        {"Cars/v1.2", true},       {"", false},                 {"/etc/passwd", false},
        {"../secret", false},      {"Level/../../x", false},    {"Level/..", false},
        {"Level//Level1", false},  {"Level/", false},           {"Level\\Level1", false},
        {"C:/Windows", false},     {"c:relative", false},       {"a..b", false},
    };
    for (const auto& [path, safe] : cases) EXPECT_EQ(Resources::IsSafePath(path), safe) << path;
    // The explicit length keeps the NUL in the view; built from the bare literal, the view would
    // stop at "Level" and the test would miss the embedded byte.
    EXPECT_FALSE(Resources::IsSafePath(std::string_view("Level\0/x", 8)));
}

TEST_F(ResourcesTest, RefusedPathsLogAndGiveNull) {
    // Gives "Level/../secret" a real file to reach, so a null result comes from the refusal and
    // not from a missing file.
    Write("secret.txt", "outside");
    for (const char* path : {"/etc/hostname", "Level/../secret", "Level//x", "a\\b"}) {
        // Each path has to produce its own message, not match one left by the path before.
        capture_.Clear();
        EXPECT_EQ(Resources::Load<engine::TextAsset>(path), nullptr) << path;
        EXPECT_TRUE(capture_.Contains(
            LogLevel::Error, "Resources: refused path '" + std::string(path) + "' (outside the resource folder)"))
            << path;
    }
    EXPECT_EQ(Resources::Resolve("../x", {".txt"}), std::nullopt);
}

TEST_F(ResourcesTest, LoadsTextTryingExtensionsInOrder) {
    Write("Level/Level1.txt", "from txt");
    Write("Level/Level1.json", R"({"cars": 3})");
    Write("Data/table.csv", "a,b\n1,2\n");
    auto level = Resources::Load<engine::TextAsset>("Level/Level1");
    ASSERT_NE(level, nullptr);
    // Both files exist and the .txt was written first, so the result shows that the loader's
    // extension order decides. Resolve below lists .txt first and gets the other file.
    EXPECT_EQ(level->text, R"({"cars": 3})");
    EXPECT_EQ(level->path, "Level/Level1");
    EXPECT_EQ(level->name, "Level1");
    auto table = Resources::Load<engine::TextAsset>("Data/table");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->text, "a,b\n1,2\n");
    EXPECT_EQ(Resources::Resolve("Level/Level1", {".txt", ".json"}), root_ / "Level/Level1.txt");
}

TEST_F(ResourcesTest, LoadsTexturesAndSpritesFromPng) {
    // Six pixels with differing red and blue values, so swapped rows or columns would be noticed;
    // i * 40 reaches 200 and still fits a byte.
    engine::Texture2D source(2, 3);
    for (size_t i = 0; i < source.pixels.size(); ++i)
        source.pixels[i] = engine::Color32(static_cast<std::uint8_t>(i * 40), 0, static_cast<std::uint8_t>(255 - i), 200);
    Write("Cars/Paint.png", source.EncodeToPNG());

    auto texture = Resources::Load<engine::Texture2D>("Cars/Paint");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width, 2);
    EXPECT_EQ(texture->height, 3);
    // PNG is lossless, so exact equality is right here, alpha included.
    EXPECT_EQ(texture->pixels, source.pixels);
    EXPECT_EQ(texture->name, "Paint");

    // Loads the same path as another type: the sprite's rect must cover the whole 2 x 3 texture.
    auto sprite = Resources::Load<engine::Sprite>("Cars/Paint");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture, texture);  // shares the cached texture
    EXPECT_FLOAT_EQ(sprite->rect.width, 2.0f);
    EXPECT_FLOAT_EQ(sprite->rect.height, 3.0f);
    EXPECT_EQ(sprite->path, "Cars/Paint");
}

TEST_F(ResourcesTest, LoadsSixteenBitStereoWav) {
    Write("Sfx/Horn.wav", wav_test::MakePcm16(2, 22050, {0, 32767, -32768, 16384, 8, -8}));
    auto clip = Resources::Load<engine::AudioClip>("Sfx/Horn");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels, 2);
    EXPECT_EQ(clip->frequency, 22050);
    EXPECT_EQ(clip->samples, 3);
    EXPECT_FLOAT_EQ(clip->length(), 3.0f / 22050.0f);
    // Samples are divided by 32768, so -32768 becomes exactly -1 and 32767 stays just below 1.
    // Dividing by a power of two is exact for these values, which is why the vectors can be
    // compared without a tolerance.
    const std::vector<float> expected = {0.0f, 32767 / 32768.0f, -1.0f, 0.5f, 8 / 32768.0f, -8 / 32768.0f};
    EXPECT_EQ(clip->data, expected);
    EXPECT_EQ(clip->name, "Horn");
}

TEST_F(ResourcesTest, MissingResourceWarnsAndGivesNull) {
    Write("Sfx/Horn.mp3", "not a wav");  // only the registered extensions count
    EXPECT_EQ(Resources::Load<engine::AudioClip>("Sfx/Horn"), nullptr);
    EXPECT_EQ(Resources::Load<engine::TextAsset>("Nope/Missing"), nullptr);
    EXPECT_TRUE(capture_.Contains(LogLevel::Warning, "Resources: nothing at 'Sfx/Horn'"));
    EXPECT_TRUE(capture_.Contains(LogLevel::Warning, "Resources: nothing at 'Nope/Missing'"));
    // An absent file is not an error, so callers may probe for optional resources without error
    // lines.
    EXPECT_EQ(capture_.Count(LogLevel::Error), 0u);
}

TEST_F(ResourcesTest, UndecodableFilesGiveNullWithTheFileNamed) {
    Write("Broken/Image.png", "this is not a png");
    Write("Broken/Sound.wav", "RIFF....WAVEjunk");
    EXPECT_EQ(Resources::Load<engine::Texture2D>("Broken/Image"), nullptr);
    // A sprite depends on its texture, so an undecodable image has to make both loads null.
    EXPECT_EQ(Resources::Load<engine::Sprite>("Broken/Image"), nullptr);
    EXPECT_EQ(Resources::Load<engine::AudioClip>("Broken/Sound"), nullptr);
    EXPECT_TRUE(capture_.Contains(LogLevel::Error, (root_ / "Broken/Image.png").string()));
    EXPECT_TRUE(capture_.Contains(LogLevel::Error, (root_ / "Broken/Sound.wav").string()));
}

TEST_F(ResourcesTest, CacheSharesWhileHeldAndClearCacheReloads) {
    Write("Level/Level1.json", "first");
    auto first = Resources::Load<engine::TextAsset>("Level/Level1");
    ASSERT_NE(first, nullptr);
    Write("Level/Level1.json", "second");
    // The file has changed on disk, yet the same object comes back, because first keeps the cached
    // asset alive.
    EXPECT_EQ(Resources::Load<engine::TextAsset>("Level/Level1"), first);

    Resources::ClearCache();
    auto reloaded = Resources::Load<engine::TextAsset>("Level/Level1");
    ASSERT_NE(reloaded, nullptr);
    // Comparing pointers is sound because first still owns the old object, so the new one cannot
    // reuse its address.
    EXPECT_NE(reloaded, first);
    EXPECT_EQ(reloaded->text, "second");
}

// A type from another library, not derived from Asset, sharing the .json extension.
struct Blueprint {
    std::string source;
};
// An Asset type whose loader leaves path and name for Resources to fill in.
struct Track : engine::Asset {
    int laps = 0;
};

TEST_F(ResourcesTest, OtherTypesRegisterTheirOwnLoaders) {
    Write("Prefabs/Car.json", "{}");
    // The loader gets the path as the caller wrote it and the resolved file; joining both into
    // source lets the test check each argument.
    Resources::RegisterLoader<Blueprint>({".json"}, [](std::string_view path, const fs::path& file) {
        return std::make_shared<Blueprint>(Blueprint{std::string(path) + "@" + file.filename().string()});
    });
    Resources::RegisterLoader<Track>({".json"}, [](std::string_view, const fs::path&) {
        auto track = std::make_shared<Track>();
        track->laps = 3;
        return track;
    });
    auto blueprint = Resources::Load<Blueprint>("Prefabs/Car");
    ASSERT_NE(blueprint, nullptr);
    EXPECT_EQ(blueprint->source, "Prefabs/Car@Car.json");
    // Caching applies to types outside the Asset hierarchy as well.
    EXPECT_EQ(Resources::Load<Blueprint>("Prefabs/Car"), blueprint);
    auto text = Resources::Load<engine::TextAsset>("Prefabs/Car");  // same path, separate cache entry
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "{}");
    auto track = Resources::Load<Track>("Prefabs/Car");
    ASSERT_NE(track, nullptr);
    // The loader set only laps, so name and path must have been filled in by Resources.
    EXPECT_EQ(track->name, "Car");
    EXPECT_EQ(track->path, "Prefabs/Car");

    // A loader that fails is reported with the file it was given.
    Resources::RegisterLoader<Blueprint>({".json"}, [](std::string_view, const fs::path&) { return nullptr; });
    // Needed because blueprint is still held: without this, Load would return the cached object
    // and never call the failing loader.
    Resources::ClearCache();
    EXPECT_EQ(Resources::Load<Blueprint>("Prefabs/Car"), nullptr);
    EXPECT_TRUE(capture_.Contains(LogLevel::Error, "Car.json"));
}

TEST_F(ResourcesTest, TypeWithoutLoaderIsAnError) {
    // Local to this test, so no other code can have registered a loader for it.
    struct Unregistered {};
    EXPECT_EQ(Resources::Load<Unregistered>("Anything"), nullptr);
    EXPECT_TRUE(capture_.Contains(LogLevel::Error, "Resources: no loader registered"));
}

}  // namespace
