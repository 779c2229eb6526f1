// The video player and cache test pages: the folder scan and its buttons, speeds, the state
// readout, and copying built-in files into the promotion cache.
#include <algorithm>
#include <chrono>
#include <thread>
#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/net/WebRequest.h"
#include "engine/testing/TempFolder.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "kits/video/VideoPlayer.h"
#include "services/promotion/cache/PromotCache.h"
#include "services/promotion/video/PromotVideoPlayer.h"
#include "testing/video/TestClip.h"
#include "tools/testscenes/LogApplicationPath.h"
#include "tools/testscenes/MedaiPlayerTestDemo.h"
#include "tools/testscenes/tests/TestScenesFixture.h"

namespace fs = std::filesystem;
using PromotSystem::PromotCache;

namespace {

// The temporary stream closes at the end of the statement, so the one-byte file is on disk on
// return. The parent folder must already exist, as a stream doesn't create it.
void Touch(const fs::path& file) { std::ofstream(file) << "x"; }

class VideoPageTest : public TestScenesFixture {
protected:
    // The cache folders are redirected before a test opens the page, which starts on the cache
    // folder.
    VideoPageTest() { PromotCache::UseFolders(folder / "shared", folder / "self"); }
    // This body runs before the folder member is destroyed, so the cache lets go of the paths
    // while they still exist.
    ~VideoPageTest() override { PromotCache::ForgetFolders(); }
    // A function that returns a value can't use ASSERT, so a failed opening is only recorded here
    // and callers check the pointer themselves.
    MedaiPlayerTestDemo* OpenPage() {
        EXPECT_TRUE(Open("MedaiPlayerTestDemo"));
        return engine::FindObjectOfType<MedaiPlayerTestDemo>();
    }
    static std::string Label(MedaiPlayerTestDemo* page, int i) {
        return page->buttons[i]->gameObject()->GetComponentInChildren<engine::Text>()->text;
    }

    engine::testing::TempFolder folder{"video-page"};
};

TEST_F(VideoPageTest, TheScanListsOnlyClipsOfTheFolderAndSparesButtonsReadNull) {
    const fs::path clips = folder / "clips";
    // The name ends in .mp4, so a scan that looked at extensions alone would list it. The file put
    // inside it shows that the scan doesn't descend.
    fs::create_directories(clips / "nested.mp4");  // a folder, not a clip
    for (const char* name : {"clip.MP4", "clip.mov", "notes.txt", "second.mp4"}) Touch(clips / name);
    Touch(clips / "nested.mp4" / "inner.mp4");

    MedaiPlayerTestDemo* page = OpenPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->buttons.size(), 5u);
    // CachesDir ends with a slash and videoFolder doesn't, hence the one added for the comparison.
    EXPECT_EQ(page->videoFolder + "/", PromotCache::CachesDir());  // the page starts on the cache

    // With or without a trailing slash, the typed folder has to end up in the same form in the
    // page and its input field.
    for (const std::string typed : {clips.string(), clips.string() + "/"}) {
        SCOPED_TRACE(typed);
        page->ScanVideoFile(typed);
        // Folder order isn't specified, so a copy is sorted for the comparison. The page's own
        // list keeps its order, which the button checks below rely on.
        std::vector<std::string> found = page->videoFiles;
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, (std::vector<std::string>{"clip.MP4", "second.mp4"}));
        EXPECT_EQ(page->videoFolder, clips.string());
        EXPECT_EQ(page->folderInputField->text(), clips.string());
        EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "ScanVideoFile: 2 in Folder" + clips.string() + "->"));
    }
    EXPECT_EQ(Label(page, 0), page->videoFiles[0]);
    // Two clips fill buttons 0 and 1, which leaves 2 to 4 as spares.
    for (int i = 2; i < 5; ++i) EXPECT_EQ(Label(page, i), "Null");

    auto* promot = page->videoPlayer.get();
    // This press comes before any valid one, so an empty path proves that it selected nothing.
    page->buttons[3]->Press();  // beyond the list: nothing
    EXPECT_TRUE(promot->videoFilePath.empty());
    page->buttons[1]->Press();
    EXPECT_EQ(promot->videoFilePath, clips.string() + "/" + page->videoFiles[1]);
    EXPECT_EQ(page->currentVideoName, page->videoFiles[1]);
    EXPECT_EQ(page->videoFileInputField->text(), page->videoFiles[1]);

    // A folder that isn't there lists nothing.
    page->ScanVideoFile((folder / "missing").string());
    // The two clips found before must not linger, neither in the list nor on the buttons.
    EXPECT_TRUE(page->videoFiles.empty());
    EXPECT_EQ(Label(page, 0), "Null");
}

TEST_F(VideoPageTest, NextSpeedWalksTheListAndStartsOverFromAnUnlistedSpeed) {
    MedaiPlayerTestDemo* page = OpenPage();
    ASSERT_NE(page, nullptr);
    struct Case {
        float from, to;
    };
    // The first four cases go once round the list 0.5, 1, 2, 4 and wrap from 4 to 0.5. A speed of
    // 3 isn't in it and also leads to the first entry.
    for (const Case& c : {Case{0.5f, 1}, Case{1, 2}, Case{2, 4}, Case{4, 0.5f}, Case{3, 0.5f}}) {
        page->currentSpeed = c.from;
        page->NextSpeed();
        EXPECT_EQ(page->currentSpeed, c.to) << c.from;
        EXPECT_EQ(page->scrMedia->playbackSpeed, c.to) << c.from;
    }
    page->NormalSpeed();
    EXPECT_EQ(page->scrMedia->playbackSpeed, 1.0f);
    // The table ended at a current speed of 0.5, so the 1 expected below shows that normal speed
    // holds with an empty list, where there is no next entry to take.
    page->speedList.clear();
    page->NextSpeed();
    EXPECT_EQ(page->currentSpeed, 1.0f);
}

TEST_F(VideoPageTest, TheReadoutFollowsThePlayerAndPlayAfterPauseStartsOver) {
    const fs::path clips = folder / "clips";
    fs::create_directories(clips);
    const engine::Color32 red(220, 30, 30), green(30, 200, 40);
    ASSERT_TRUE(video_test::WriteClip((clips / "four.mp4").string(), {64, 48, 10, {red, green, red, green}}));
    MedaiPlayerTestDemo* page = OpenPage();
    ASSERT_NE(page, nullptr);
    page->ScanVideoFile(clips.string());
    page->buttons[0]->Press();
    kits::VideoPlayer* player = page->scrMedia.get();
    ASSERT_TRUE(StepUntil([&] { return player->isPlaying(); }));
    tw.Step(3, 0.1);
    // The player has to be past frame 0 here, or the later check that Play starts over would prove
    // nothing.
    ASSERT_GT(player->frame(), 0);

    page->Pause();
    // The page's readout is compared after a further frame, so that it can reflect the pause.
    tw.Step();
    const std::string state = page->stateInfoText->text;
    // The text is matched in two pieces around the duration, whose value isn't fixed by this test.
    // The total frame count in the second piece is asked of the player.
    EXPECT_NE(state.find(" ->Szie :(64 , 48) -> texture size 64.48 ->Speed :1 ->Duration :("), std::string::npos) << state;
    EXPECT_NE(state.find(" / " + std::to_string(player->totalFrameCount()) +
                         ") \n->State :-> isPlaying False-> isPaused True-> isPrepared True"),
              std::string::npos)
        << state;
    EXPECT_EQ(page->infoText->text, " -> mute :False");

    page->Play();
    EXPECT_TRUE(player->isPlaying());
    // Read without stepping a frame in between, so playback has had no chance to move on from 0.
    EXPECT_EQ(player->frame(), 0);  // from the start

    page->ToggleInverseLoop();
    // One toggle gives false, so the page had looping switched on.
    EXPECT_EQ(player->isLooping, false);
    page->Stop();
    tw.Step();
    // Stop also clears the prepared state, which stayed True in the readout after Pause.
    EXPECT_NE(page->stateInfoText->text.find("isPlaying False-> isPaused False-> isPrepared False"), std::string::npos);
}

// The cache page copies from the built-in data folder: here a fixture folder of its own.
class CachePageTest : public ::testing::Test {
protected:
    // Members are built before this body, so the world already points at the built-in folder when
    // the files are written. No frame has run yet at that point. The page is added by hand, as the
    // build list names no scenes.
    CachePageTest() {
        engine::RegisterEngineTypes(engine::TypeRegistry::Global());
        RegisterGameTypes(engine::TypeRegistry::Global());
        fs::create_directories(builtIn.Path() / "Scenes");
        std::ofstream(builtIn.Path() / "Scenes" / "build.json") << R"({"scenes": []})";
        std::ofstream(builtIn.Path() / "clip.mp4") << "clip bytes";
        PromotCache::UseFolders(cache.Path() / "cachePromot", cache.Path() / "self");
        auto* g = engine::GameObject::Create("CachePage");
        log = g->AddComponent<engine::InputField>();
        // Lines() splits the log at its newlines, so the field is set to the multi-line kind.
        log->lineType = engine::InputField::LineType::MultiLineNewline;
        page = g->AddComponent<LogApplicationPath>();
        page->infoText = log;
    }
    ~CachePageTest() override { PromotCache::ForgetFolders(); }
    // The log view's lines without their time stamps.
    std::vector<std::string> Lines() const {
        // Each entry is expected to begin with a newline, and `at` stands on that newline. "\na
        // ->Time  1\nb ->Time  2" gives "a" and "b": the text between two newlines is cut out,
        // then shortened at the time mark. A line without the mark is kept whole.
        std::vector<std::string> lines;
        const std::string text = log->text();
        if (text.empty()) return lines;
        for (std::size_t at = 0; at != std::string::npos;) {
            const std::size_t next = text.find('\n', at + 1);
            std::string line = text.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
            lines.push_back(line.substr(0, line.find(" ->Time  ")));
            at = next;
        }
        return lines;
    }
    void RunToEnd() {
        // File reads finish on the network thread: real time has to pass between frames.
        for (int i = 0; i < 400 && (Lines().empty() || Lines().back().rfind("End ToCache", 0) != 0); ++i) {
            // At most 400 rounds of 5 ms, so about two seconds of sleep. Running out raises no
            // failure here; the caller's checks on the lines have to catch it.
            tw.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // One more frame, so that a line logged just after the end mark would also be seen by the
        // checks.
        tw.Step();
    }

    engine::testing::TempFolder builtIn{"builtin"};
    engine::testing::TempFolder cache{"cache"};
    // Declared after builtIn because its initialiser uses that folder's path; members are built in
    // declaration order.
    engine::TestWorld tw{builtIn.Path()};
    engine::InputField* log = nullptr;
    LogApplicationPath* page = nullptr;
};

TEST_F(CachePageTest, CopyingAnEmptyListLogsOnlyItsStartAndEnd) {
    page->ItemPaths.clear();
    page->TryToCacheItem();
    RunToEnd();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Start ToCache Item Count:0", "End ToCache Item Count:0"}));
}

TEST_F(CachePageTest, BuiltInFilesAreCopiedIntoTheCacheAndAMissingOneIsReported) {
    page->ItemPaths = {"clip.mp4", "gone.mp4"};
    page->TryToCacheItem();
    RunToEnd();
    const std::string saved = PromotCache::CachesDir() + "clip.mp4";
    std::ifstream in(saved);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, "clip bytes");
    const auto lines = Lines();
    // One start line, three lines for each of the two items and one end line make 8. The missing
    // file costs only its own copy: the run still reaches the end line with the full count of 2.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "Start ToCache Item Count:2");
    EXPECT_EQ(lines[1], "WriteItemToCache:  clip.mp4");
    EXPECT_EQ(lines[2].rfind("WriteItemToCache:  file://", 0), 0u);
    EXPECT_EQ(lines[3], "Write ToCache File :" + saved);
    EXPECT_EQ(lines[4], "WriteItemToCache:  gone.mp4");
    EXPECT_EQ(lines[6].rfind("www.error:     ", 0), 0u);
    EXPECT_EQ(lines[7], "End ToCache Item Count:2");
}

TEST_F(CachePageTest, ACacheInsideTheBuiltInFolderIsNotCopiedOntoItself) {
    // Replaces the folders set by the constructor, so the cache now lies below the folder the
    // files are read from.
    PromotCache::UseFolders(builtIn.Path() / "cachePromot", cache.Path() / "self");
    page->ItemPaths = {"clip.mp4"};
    page->TryToCacheItem();
    RunToEnd();
    // Index 3 is where a normal copy logs its "Write ToCache File" line; the notice takes that
    // place.
    EXPECT_EQ(Lines()[3], std::string(LogApplicationPath::kSameFolderNotice));
    EXPECT_FALSE(fs::exists(builtIn.Path() / "cachePromot" / "clip.mp4"));
}

TEST_F(CachePageTest, TheFolderListingLinesUpItsPaths) {
    page->LogApplicationPathInfo();
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], std::string(LogApplicationPath::kCacheLabel) + PromotCache::CachesDir());
    const std::size_t width = LogApplicationPath::kCacheLabel.size();
    // The label " streamingAssetsPath:" is 21 characters long, so width - 21 spaces bring the path
    // to column `width`.
    EXPECT_EQ(lines[4], std::string(" streamingAssetsPath:").append(width - 21, ' ') + builtIn.Path().string());
    for (std::size_t i = 1; i < lines.size(); ++i) {
        ASSERT_GT(lines[i].size(), width) << lines[i];
        EXPECT_EQ(lines[i][width - 1], ' ') << lines[i];  // every path starts in the same column
        EXPECT_EQ(lines[i][width], '/') << lines[i];
    }

    // Without a log view the lines go to the error log.
    page->infoText = nullptr;
    page->AsppendInfo("alone");
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "alone ->Time  "));
}

}  // namespace
