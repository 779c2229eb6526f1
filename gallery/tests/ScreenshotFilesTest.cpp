/*
 * Covers the file side of the screenshots: where the folder lies, how files are named and encoded,
 * what the listing accepts and how records load their pictures. Pictures are written with
 * TextureToFile and read back through ScreenshotData, so both halves are checked against each
 * other on a real disk. Failures are reported through a record without a path, a null result or a
 * log line, and the tests check these instead of exceptions. The folder path is held in a static
 * string, so it has to be cleared before a changed product name can take effect.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "engine/files/Files.h"
#include "gallery/MobileScreenshotManager.h"
#include "gallery/TextureUtility.h"
#include "gallery/tests/GalleryFixture.h"

namespace fs = std::filesystem;
using engine::Color;

namespace {

class ScreenshotFilesTest : public GalleryFixture {
protected:
    std::string folder() { return MobileScreenshotManager::GetScreenshotFolder(); }
    // Blue in columns 0 to 7 and red in 8 to 15, so a mirrored picture or swapped colour channels
    // show up when it is read back.
    std::shared_ptr<engine::Texture2D> Picture() {
        auto picture = TextureUtility::CreateColorTexture(Color::red(), 16, 8);
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y) picture->SetPixel(x, y, Color::blue());
        return picture;
    }
    // Looks at the content instead of the name: bytes 1 to 3 of a PNG file spell its format. The
    // size check comes first so that a short file is not read past its end.
    bool IsPng(const std::string& path) {
        auto bytes = engine::files::ReadAllBytes(path);
        return bytes && bytes->size() > 4 && (*bytes)[1] == 'P' && (*bytes)[2] == 'N' && (*bytes)[3] == 'G';
    }
};

TEST_F(ScreenshotFilesTest, FolderIsOwnScreenshotsFolderUnderTheDataFolder) {
    const std::string base = data.Path().generic_string();
    engine::Application::productName = "Park:way*";
    EXPECT_EQ(folder(), base + "/Screenshots/Parkway/");
    EXPECT_TRUE(fs::is_directory(folder()));
    EXPECT_TRUE(tw.log().Contains("ScreenShot Folder: " + base + "/Screenshots/Parkway/"));

    // A name that cleans to nothing or to a step upwards never moves the folder out.
    for (const char* product : {"", "..", "/\\:*?\"|<>", "../..", "."}) {
        MobileScreenshotManager::targetSaveFolderPath.clear();
        engine::Application::productName = product;
        // Normalising resolves the steps upwards first; without it, a path such as Screenshots/../
        // would still begin with the right text. A result of 0 from rfind at position 0 means
        // "starts with".
        EXPECT_EQ(fs::path(folder()).lexically_normal().generic_string().rfind(base + "/Screenshots/", 0), 0u)
            << product << " gave " << folder();
    }
    EXPECT_EQ(MobileScreenshotManager::RemoveInvlidFileNameChar("a\\b/c:d*e?f\"g|h<i>j"), "abcdefghij");
    // The separator follows the style of the given path, and a path without any gets a forward
    // slash.
    EXPECT_EQ(MobileScreenshotManager::FolderSeparatedStr("C:\\x"), "\\");
    EXPECT_EQ(MobileScreenshotManager::FolderSeparatedStr(""), "/");
}

TEST_F(ScreenshotFilesTest, NamesAreTimestampsAndFormatFollowsExtensionInAnyCase) {
    const std::regex stamp(R"(\d{14})");
    // An empty format counts as jpg, and anything that is not jpg falls back to png, as bmp shows.
    for (const auto& [format, extension] : std::vector<std::pair<std::string, std::string>>{
             {"", ".jpg"}, {"jpg", ".jpg"}, {"JPG", ".jpg"}, {"png", ".png"}, {"bmp", ".png"}}) {
        const std::string name = MobileScreenshotManager::GetFullFileName(format);
        ASSERT_EQ(name.rfind(folder(), 0), 0u);
        const std::string file = name.substr(folder().size());
        EXPECT_TRUE(std::regex_match(file.substr(0, 14), stamp)) << file;
        EXPECT_EQ(file.substr(14), extension) << format;
    }

    // The extension decides, whatever the case and whatever the folders are called.
    const std::string pngFolder = data.Path().generic_string() + "/pngs/";
    auto upper = MobileScreenshotManager::TextureToFile(Picture(), pngFolder + "20260101120000.PNG");
    auto jpg = MobileScreenshotManager::TextureToFile(Picture(), pngFolder + "20260101120001.jpg");
    ASSERT_FALSE(ScreenshotData::IsNullOrEmpty(upper));
    ASSERT_FALSE(ScreenshotData::IsNullOrEmpty(jpg));
    EXPECT_TRUE(IsPng(upper->path));
    EXPECT_FALSE(IsPng(jpg->path));
    EXPECT_TRUE(tw.log().Contains("Save Screenshot " + jpg->path));
}

TEST_F(ScreenshotFilesTest, WrittenPicturesReadBackWithTheirPixels) {
    for (const char* name : {"20260101120000.png", "20260101120000.jpg"}) {
        auto record = MobileScreenshotManager::TextureToFile(Picture(), folder() + name);
        ASSERT_FALSE(ScreenshotData::IsNullOrEmpty(record)) << name;
        EXPECT_EQ(record->shotFileName(), name);
        // The size passed in does not shrink the result: the picture comes back as 16 by 8, not 4
        // by 4.
        auto back = ScreenshotData::LoadTextureByIO(record->path, {4, 4});
        ASSERT_NE(back, nullptr);
        ASSERT_EQ(back->width, 16);
        ASSERT_EQ(back->height, 8);
        // Row 1, column 2 is in the blue half, and row 6, column 13 in the red one. The tolerance
        // of 8 allows for jpeg losses, and the same checks serve png.
        const engine::Color32 left = back->pixels[1 * 16 + 2];
        const engine::Color32 right = back->pixels[6 * 16 + 13];
        EXPECT_NEAR(left.b, 255, 8) << name;
        EXPECT_NEAR(left.r, 0, 8) << name;
        EXPECT_NEAR(right.r, 255, 8) << name;
        EXPECT_EQ(right.a, 255);
    }
    // A second picture of the same second replaces the first.
    auto again = MobileScreenshotManager::TextureToFile(TextureUtility::CreateColorTexture(Color::green(), 4, 4),
                                                        folder() + "20260101120000.png");
    // The earlier picture was 16 wide, so a width of 4 proves that the file was replaced.
    EXPECT_EQ(ScreenshotData::LoadTextureByIO(again->path, {})->width, 4);
}

TEST_F(ScreenshotFilesTest, FailedWritesGiveRecordsWithoutPath) {
    // A failed write still returns a record object, so callers test it with IsNullOrEmpty and not
    // against null.
    auto noPath = MobileScreenshotManager::TextureToFile(Picture(), "");
    EXPECT_TRUE(ScreenshotData::IsNullOrEmpty(noPath));
    EXPECT_TRUE(tw.log().Contains("invalid file path"));

    // The folder part is a file, so the folder cannot be made.
    ASSERT_TRUE(engine::files::WriteAllText(data / "blocker", "x"));
    auto blocked = MobileScreenshotManager::TextureToFile(Picture(), (data / "blocker" / "20260101120000.png").string());
    EXPECT_TRUE(ScreenshotData::IsNullOrEmpty(blocked));
    // A record that failed does not hold on to the picture either.
    EXPECT_EQ(blocked->tex, nullptr);
    EXPECT_TRUE(ScreenshotData::IsNullOrEmpty(
        MobileScreenshotManager::TextureToFile(nullptr, folder() + "20260101120000.png")));
}

TEST_F(ScreenshotFilesTest, ListingHoldsOnlyScreenshotNamesNewestFirst) {
    const std::string f = folder();
    // Written out of order, so sorting by write time would give a different result than sorting by
    // name. Three names must be refused: one has only 13 digits, one ends in .bak and one is no
    // timestamp. The extension counts in any case.
    for (const char* name : {"20260101120000.png", "20260101120005.jpg", "20260101120003.PNG", "prefs.db",
                             "2026010112000.jpg", "20260101120009.jpg.bak", "notes.png"})
        ASSERT_TRUE(engine::files::WriteAllText(f + name, "x"));
    fs::create_directories(f + "20260101120010.png");  // a folder, not a picture
    EXPECT_EQ(MobileScreenshotManager::LoadScreenshotPaths(),
              (std::vector<std::string>{f + "20260101120005.jpg", f + "20260101120003.PNG", f + "20260101120000.png"}));

    MobileScreenshotManager::targetSaveFolderPath.clear();
    engine::Application::productName = "Other";
    EXPECT_TRUE(MobileScreenshotManager::LoadScreenshotPaths().empty());  // a new, empty folder is made
}

TEST_F(ScreenshotFilesTest, UndecodableOrMissingFileLoadsNothingAndSaysSo) {
    const std::string corrupt = folder() + "20260101120000.jpg";
    ASSERT_TRUE(engine::files::WriteAllText(corrupt, "not a picture"));
    EXPECT_EQ(ScreenshotData::LoadTextureByIO(corrupt, {8, 8}), nullptr);
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "Screenshot does not decode: " + corrupt));
    EXPECT_EQ(ScreenshotData::LoadTextureByIO(folder() + "20260101120001.jpg", {8, 8}), nullptr);

    ScreenshotData record(corrupt);
    // A failed load leaves the record unchanged, without a half-filled texture.
    EXPECT_EQ(record.Load(engine::Vector2(8, 8)), nullptr);
    EXPECT_EQ(record.tex, nullptr);
}

TEST_F(ScreenshotFilesTest, RecordsCompareByPathAndLoadOnce) {
    ScreenshotData a(folder() + "20260101120000.png");
    ScreenshotData b(folder() + "20260101120000.png");
    // Only one of the two records holds a texture, which must not affect equality.
    b.tex = Picture();
    EXPECT_TRUE(ScreenshotData::Equals(&a, &b));
    EXPECT_FALSE(ScreenshotData::Equals(&a, nullptr));
    EXPECT_TRUE(ScreenshotData::Equals(nullptr, nullptr));
    EXPECT_TRUE(ScreenshotData::IsNullOrEmpty(ScreenshotData::Empty));
    EXPECT_EQ(ScreenshotData::Empty->Load(engine::Vector2(8, 8)), nullptr);
    EXPECT_EQ(ScreenshotData("plain").shotFileName(), "plain");

    // The failure is not remembered: once the file exists, the same record loads it.
    EXPECT_EQ(a.Load(engine::Vector2(8, 8)), nullptr);  // no file yet
    ASSERT_FALSE(ScreenshotData::IsNullOrEmpty(MobileScreenshotManager::TextureToFile(Picture(), a.path)));
    auto sprite = a.Load(engine::Vector2(8, 8));
    ASSERT_NE(sprite, nullptr);
    // The sprite spans the whole 16 pixel wide texture, not the 8 by 8 passed in.
    EXPECT_EQ(sprite->rect.width, 16);
    EXPECT_EQ(sprite->pivot.x, 0.5f);
    fs::remove(a.path);
    // The file is gone, so this can only come from the record itself. After Dispose the record
    // turns to the disk again and finds nothing.
    EXPECT_EQ(a.Load(engine::Vector2(8, 8)), sprite);  // kept until disposed
    a.Dispose();
    EXPECT_EQ(a.tex, nullptr);
    EXPECT_EQ(a.Load(engine::Vector2(8, 8)), nullptr);
}

}  // namespace
