// The promotion video player behind a card's video slot: cached clips play into the raw image,
// looks and mute follow, pictures are fitted to their area, and a cached file that won't play is
// removed and skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioSource.h"
#include "engine/ui/graphics/RawImage.h"
#include "kits/video/VideoPlayer.h"
#include "services/promotion/cache/PromotCache.h"
#include "services/promotion/tests/PromotManagerFixture.h"
#include "services/promotion/tests/PromotViewSupport.h"
#include "services/promotion/video/ColorAniamtion.h"
#include "services/promotion/video/PromotVideoAspectAdjust.h"
#include "services/promotion/video/PromotVideoPlayer.h"
#include "services/promotion/video/PromotVideoPlayerStates.h"
#include "testing/video/TestClip.h"

namespace {

using namespace PromotSystem;
using namespace promot_test;
using nlohmann::json;
using kits::VideoPlayer;

// Binary mode keeps the bytes exactly as written, since they are served again as a download. A
// file that cannot be opened gives an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

class PromotVideo : public PromotManagerFixture {
protected:
    // Types are registered before a test builds objects from them.
    PromotVideo() { RegisterAllTypes(); }

    // A player with its raw image, video component, audio source, looks and loading look.
    PromotVideoPlayer* MakePlayer() {
        engine::GameObject* g = UiObject("Video");
        // Wiring is done while inactive, so the components are not enabled before their references
        // are in place.
        g->SetActive(false);
        image = g->AddComponent<engine::RawImage>();
        video = g->AddComponent<VideoPlayer>();
        // Neither the video nor the audio source may start by itself; playback in these tests has
        // to come from the player.
        video->playOnAwake = false;
        source = g->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        video->SetTargetAudioSource(0, source);
        states = g->AddComponent<PromotVideoPlayerStates>();
        available = UiObject("Available", g);
        unavailable = UiObject("Unavailable", g);
        states->availableItems = {available};
        states->unAvailableItems = {unavailable};
        loading = UiPart<ColorAniamtion>("Loading", g);
        // Ten seconds is far longer than any test steps, so the loading look is still on its way
        // when its value is compared.
        loading->endValue = 1.0f;
        loading->duration = 10.0f;
        auto* player = g->AddComponent<PromotVideoPlayer>();
        player->videoRawImage = image;
        player->videoCtrl = video;
        player->playerState = {states};
        player->loadFaceAnimation = loading;
        g->SetActive(true);
        return player;
    }
    // Writes the clip to one fixed path and returns its bytes for the fake server. A second call
    // overwrites the first file, so use the returned bytes and not the path.
    std::string ClipBytes(const video_test::ClipSpec& wanted) {
        const std::string path = (root_ / "clip.mkv").string();
        std::filesystem::create_directories(root_);
        EXPECT_TRUE(video_test::WriteClip(path, wanted));
        return ReadAll(path);
    }

    engine::RawImage* image = nullptr;
    VideoPlayer* video = nullptr;
    engine::AudioSource* source = nullptr;
    PromotVideoPlayerStates* states = nullptr;
    engine::GameObject* available = nullptr;
    engine::GameObject* unavailable = nullptr;
    ColorAniamtion* loading = nullptr;
    const engine::Color32 kRed{220, 30, 30}, kGreen{30, 200, 40};
};

TEST_F(PromotVideo, ACardsCachedClipPlaysIntoTheRawImage) {
    json game = server_.Game("v", {0, 4});
    ServeFile(server_, game, 0, PngBytes(4, 4));
    ServeFile(server_, game, 4, ClipBytes({64, 48, 10, {kRed, kGreen, kRed, kGreen}}));
    SetGames(json::array({game}));
    auto& m = Started();
    PromotVideoPlayer* player = MakePlayer();
    engine::GameObject* g = UiObject("Card");
    g->SetActive(false);
    auto* card = g->AddComponent<PromotDetailFillItem>();
    card->videoInfos.push_back({});
    card->videoInfos[0].resourceType = PromotResourceType::ShortVideo;
    // This listener is the only link between card and player: the card reports the path of the
    // cached file and the player opens it.
    card->videoInfos[0].stateChangeEvent.AddListener([player](std::string path) { player->SetVideoFilePath(path); });
    g->SetActive(true);
    world_.Step(2);
    // Until the card is filled there is no path, so the player shows black and its unavailable
    // look.
    EXPECT_EQ(image->texture, PromotVideoPlayer::BlackTexture());
    EXPECT_TRUE(unavailable->activeSelf());
    EXPECT_FALSE(available->activeSelf());

    card->FillInfo(m.promotGames[0]);
    ASSERT_TRUE(StepUntil(world_, [&] { return player->isPlaying(); }));
    // The texture and the looks are checked one frame after playing begins.
    world_.Step();
    ASSERT_TRUE(image->texture);
    // The image shows the video component's own texture, not a copy, so new frames appear without
    // being assigned again.
    EXPECT_EQ(image->texture, video->texture());
    EXPECT_EQ(image->texture->width, 64);
    EXPECT_EQ(image->texture->height, 48);
    EXPECT_TRUE(available->activeSelf());
    EXPECT_FALSE(unavailable->activeSelf());
    const int shown = video->frameCount();
    world_.StepSeconds(0.2);
    EXPECT_GT(video->frameCount(), shown);  // frame by frame
}

TEST_F(PromotVideo, TheSamePathKeepsPlayingAndAnEmptyOneStops) {
    const std::string path = (root_ / "loop.mkv").string();
    std::filesystem::create_directories(root_);
    ASSERT_TRUE(video_test::WriteClip(path, {64, 48, 10, {kRed, kGreen, kRed}}));
    PromotVideoPlayer* player = MakePlayer();
    player->SetVideoFilePath(path);
    ASSERT_TRUE(player->isPlaying());
    // Moves both the clip and the loading look away from zero; otherwise a restart could not be
    // told from carrying on.
    world_.StepSeconds(0.15);
    const double at = video->time();
    const float loadingAt = loading->currentValue;
    EXPECT_GT(loadingAt, 0.0f);
    player->SetVideoFilePath(path);  // neither the video nor the loading look start over
    EXPECT_EQ(video->time(), at);
    EXPECT_EQ(loading->currentValue, loadingAt);

    player->SetVideoFilePath("");
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(image->texture, PromotVideoPlayer::BlackTexture());
    // Playing and the texture change inside the call, but the looks follow with the next frame.
    world_.Step();
    EXPECT_TRUE(unavailable->activeSelf());
    EXPECT_FALSE(available->activeSelf());
}

TEST_F(PromotVideo, ACachedFileThatWontPlayIsRemovedAndSkipped) {
    const std::string name = "4_broken.mp4";
    // Plain text under a video name, placed in the real cache directory, because removal depends
    // on where the file lies.
    const std::string cached = PromotCache::SaveFileToCachesDir(
        name, std::vector<std::uint8_t>{'n', 'o', 't', ' ', 'a', ' ', 'v', 'i', 'd', 'e', 'o'}, true);
    ASSERT_FALSE(cached.empty());
    const std::string outside = (root_ / "4_elsewhere.mp4").string();
    std::ofstream(outside) << "not a video either";
    PromotVideoPlayer* player = MakePlayer();

    player->SetVideoFilePath(cached);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(std::filesystem::exists(cached));
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error, "Promot video skipped: VideoPlayer: cannot play " + cached));
    world_.Step();
    EXPECT_EQ(image->texture, PromotVideoPlayer::BlackTexture());
    const size_t errors = world_.log().Count(engine::LogLevel::Error);
    // Clearing the path first matters: setting the same path twice in a row does nothing anyway,
    // which would hide a second attempt.
    player->SetVideoFilePath("");
    player->SetVideoFilePath(cached);  // skipped: not tried again
    // Another attempt would log another error, so an unchanged count shows that the path is
    // remembered as unplayable.
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Error), errors);

    player->SetVideoFilePath(outside);  // only the cache's own files are removed
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(std::filesystem::exists(outside));
}

TEST_F(PromotVideo, MuteReachesEveryTrackAndOtherOutputsAreReported) {
    PromotVideoPlayer* player = MakePlayer();
    player->SetMuteValue(true);
    EXPECT_TRUE(source->mute);
    // Changed behind the player's back, so its remembered value and the source no longer agree. A
    // shortcut for equal values would leave the sound on.
    source->mute = false;
    player->SetMuteValue(true);  // the same value is applied again
    EXPECT_TRUE(source->mute);
    EXPECT_TRUE(PromotVideoPlayer::GetMute(video));

    video->audioOutputMode = VideoPlayer::AudioOutputMode::None;
    const size_t errors = world_.log().Count(engine::LogLevel::Error);
    PromotVideoPlayer::SetMute(video, false);
    EXPECT_TRUE(source->mute);  // none of the tracks go through the sources: no change, no complaint
    // With no source on the track there is nothing to read, and the answer is false without an
    // error.
    video->SetTargetAudioSource(0, nullptr);
    EXPECT_FALSE(PromotVideoPlayer::GetMute(video));
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Error), errors);

    video->audioOutputMode = VideoPlayer::AudioOutputMode::Direct;
    // Direct output does not go through the audio sources either, but unlike None it is reported
    // as an error, and the answer is again false.
    EXPECT_FALSE(PromotVideoPlayer::GetMute(video));
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error, "Video -> Error videoCtrl.audioOutputMode of Direct"));
    PromotVideoPlayer::SetMute(nullptr, true);
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error, " -> Null videoCtrl gameobject "));
}

TEST_F(PromotVideo, PicturesFitTheirAreaByRule) {
    using T = PromotVideoAspectAdjust::AspectAdjustType;
    struct Case {
        T type;
        engine::Vector2 size;
    };
    // The picture is 640 × 360 and the area 300 × 300. Fitting the width gives 300 × 360 / 640 =
    // 168.75, rounded up to 169; fitting the height gives 300 × 640 / 360 = 533.3, rounded up to
    // 534. The in-between rule takes the middle of both, 416.7 × 234.4, which becomes 417 × 235.
    // NoScaling takes the area's own size.
    const Case cases[] = {{T::FitInside, {300, 169}},       {T::FitOutside, {534, 300}},
                          {T::FitVertically, {534, 300}},  {T::FitHorizontally, {300, 169}},
                          {T::NoScaling, {300, 300}},      {T::FitBetweenInsideAndOutSide, {417, 235}}};
    auto source = std::make_shared<engine::Texture2D>(640, 360);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        engine::GameObject* area = UiObject("Area");
        dynamic_cast<engine::RectTransform*>(area->transform())->SetSizeDelta({300, 300});
        auto* adjust = area->AddComponent<PromotVideoAspectAdjust>();
        auto* picture = UiPart<engine::RawImage>("Picture", area);
        // Reset finds the raw image among the children, so the picture has to exist before it is
        // called.
        adjust->Reset();
        EXPECT_EQ(adjust->videoImage.get(), picture);
        adjust->adjustType = c.type;
        picture->texture = source;
        adjust->FreshImageSize();
        EXPECT_EQ(dynamic_cast<engine::RectTransform*>(picture->transform())->rect().size(), c.size);
    }
    // No source yet: the last known size, 100 × 100 at first.
    engine::GameObject* area = UiObject("Empty");
    dynamic_cast<engine::RectTransform*>(area->transform())->SetSizeDelta({50, 200});
    auto* adjust = area->AddComponent<PromotVideoAspectAdjust>();
    UiPart<engine::RawImage>("Picture", area);
    adjust->Reset();
    adjust->adjustType = T::FitInside;
    adjust->FreshImageSize();
    EXPECT_EQ(adjust->targetSize, engine::Vector2(50, 50));
}

}  // namespace
