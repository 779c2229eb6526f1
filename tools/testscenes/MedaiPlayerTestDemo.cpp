/*
 * Lists the video files of one folder on the page's buttons and drives playback. Two references
 * share the work: videoPlayer receives the path of the clip to load, while scrMedia takes the
 * mute, loop, speed and transport commands and supplies the readout, so a scene has to set both.
 * Scan fills videoFiles from videoFolder, and a button's index picks an entry from that list at
 * the moment of the click. Update rewrites both text readouts every frame from the player's
 * current state.
 */
#include "tools/testscenes/MedaiPlayerTestDemo.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Toggle.h"
#include "kits/video/VideoPlayer.h"
#include "services/promotion/video/PromotVideoPlayer.h"
#include "tools/testscenes/LogApplicationPath.h"

using PromotSystem::PromotVideoPlayer;

namespace {

const char* BoolText(bool flag) { return flag ? "True" : "False"; }

std::string RealTime() { return std::to_string(engine::Time::realtimeSinceStartup()); }

// Shortest text that reads back as the same float: 0.5, 1, 2.
std::string FloatText(float value) {
    char buffer[32];
    // to_chars writes no terminating zero, so the string is built from the range up to result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Returns the part after the last dot in lower case and without the dot: "Clip.MP4" gives "mp4",
// "a.b.Mov" gives "mov", and a name without a dot gives an empty string. Entries of videoFormats
// therefore have to be lower case and dotless to match.
std::string LowerExtension(const std::string& name) {
    const auto dot = name.rfind('.');
    if (dot == std::string::npos) return {};
    std::string ext = name.substr(dot + 1);
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold for non-ASCII bytes.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

}  // namespace

void MedaiPlayerTestDemo::Start() {
    engine::Ref<MedaiPlayerTestDemo> self(this);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        engine::Button* button = buttons[i].get();
        // Empty slots are skipped but keep their index, so button i still stands for file i.
        if (!button) continue;
        // Binds the index, not a file name, so the listener stays right after a rescan has
        // replaced videoFiles.
        button->onClick.AddListener([self, i] { if (self) self->PlayButton(i); });
        if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>()) label->text = std::to_string(i);
    }
    // Runs before the folder field is filled below, so that the field shows the folder this scan
    // has settled on rather than the default. It also replaces the number labels set above with
    // file names.
    ScanVideoFile(LogApplicationPath::CachesDir());
    // The end of a clip needs no action here; listening shows the event arrives.
    if (scrMedia) scrMedia->loopPointReached.AddListener([](kits::VideoPlayer*) {});
    if (folderInputField) {
        folderInputField->SetTextWithoutNotify(videoFolder);
        // Ending an edit only stores the typed folder; videoFiles and the button labels stay as
        // they are until the next ScanVideoFile.
        folderInputField->onEndEdit.AddListener([self](std::string text) { if (self) self->FoldEndEditor(text); });
    }
    if (videoFileInputField) {
        videoFileInputField->SetTextWithoutNotify(currentVideoName);
        // Ending an edit stores the name and loads nothing; LoadVideo overwrites it with its own
        // argument.
        videoFileInputField->onEndEdit.AddListener([self](std::string text) { if (self) self->FileEndEditor(text); });
    }
    if (videoSoundMute) {
        // The toggle takes its first state from the player, silently and before the listener is
        // added, so setting up the page does not call ChangeMuteState.
        videoSoundMute->SetIsOnWithoutNotify(PromotVideoPlayer::GetMute(scrMedia.get()));
        videoSoundMute->onValueChanged.AddListener([self](bool flag) { if (self) self->ChangeMuteState(flag); });
    }
}

void MedaiPlayerTestDemo::ScanVideoFile(std::string folder) {
    if (folderInputField) folderInputField->SetTextWithoutNotify(videoFolder);
    videoFolder = std::move(folder);
    Scan();
    // Written after Scan because Scan may shorten the path: a folder passed as "/a/b/" is shown as
    // "/a/b".
    if (folderInputField) folderInputField->SetTextWithoutNotify(videoFolder);
}

void MedaiPlayerTestDemo::Scan() {
    // LoadVideo adds its own slash between folder and name, so one trailing slash is dropped here.
    if (!videoFolder.empty() && videoFolder.back() == '/') videoFolder.pop_back();
    // Cleared before the folder is checked, so a missing or unreadable folder leaves an empty list
    // and not the files of the previous one.
    videoFiles.clear();
    std::error_code error;
    if (std::filesystem::is_directory(videoFolder, error)) {
        for (const auto& entry : std::filesystem::directory_iterator(videoFolder, error)) {
            // Skips subfolders, even one whose name ends in a listed extension. The iterator gives
            // entries in no specified order, so the button a file lands on is not fixed by its
            // name.
            if (!entry.is_regular_file(error)) continue;
            const std::string name = entry.path().filename().string();
            const std::string ext = LowerExtension(name);
            if (std::find(videoFormats.begin(), videoFormats.end(), ext) != videoFormats.end())
                videoFiles.push_back(name);
        }
    }
    engine::LogError("ScanVideoFile: " + std::to_string(videoFiles.size()) + " in Folder" + videoFolder + "->" +
                         RealTime(),
                     this);
    // Relabels every button, including those beyond the list. With 3 files and 5 buttons, buttons
    // 3 and 4 read "Null"; with 7 files and 5 buttons, the last two files are in videoFiles but
    // have no button.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        engine::Button* button = buttons[i].get();
        if (!button) continue;
        if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>())
            label->text = i < videoFiles.size() ? videoFiles[i] : "Null";
    }
}

void MedaiPlayerTestDemo::PlayButton(std::size_t index) {
    // The range check makes a click on a "Null" button do nothing.
    if (index < videoFiles.size()) LoadVideo(videoFiles[index]);
}

void MedaiPlayerTestDemo::ChangeToStreamFolder() { ScanVideoFile(engine::Application::streamingAssetsPath().string()); }

void MedaiPlayerTestDemo::ChangeToCacheDir() { ScanVideoFile(LogApplicationPath::CachesDir()); }

void MedaiPlayerTestDemo::LoadVideo(std::string name) {
    // The name and its field are updated before the player check, so they show the requested clip
    // even when no player is set to load it.
    currentVideoName = name;
    if (videoFileInputField) videoFileInputField->SetTextWithoutNotify(currentVideoName);
    engine::Log("LoadVideo:" + name + " -> " + RealTime(), this);
    if (!videoPlayer) {
        engine::LogError("MedaiPlayerTestDemo.LoadVideo: the promotion video player is not set", this);
        return;
    }
    videoPlayer->SetVideoFilePath(videoFolder + "/" + name);
}

// Guard for the commands that act on scrMedia: logs the name of the refused action and returns
// false when the reference is empty. It does not look at videoPlayer, which LoadVideo checks
// itself.
bool MedaiPlayerTestDemo::RequirePlayer(const char* action) const {
    if (scrMedia) return true;
    engine::LogError(std::string("MedaiPlayerTestDemo.") + action + ": the video player is not set", this);
    return false;
}

void MedaiPlayerTestDemo::ChangeMuteState(bool flag) {
    engine::LogError(std::string("ChangeMuteState") + BoolText(flag) + " -> " + RealTime(), this);
    if (!RequirePlayer("ChangeMuteState")) return;
    PromotVideoPlayer::SetMute(scrMedia.get(), flag);
    // Shows the mute state read back from the player rather than the requested flag. The empty
    // std::string in front makes the + operators join strings, since two character pointers cannot
    // be added.
    if (infoText) infoText->text = std::string() + " -> mute :" + BoolText(PromotVideoPlayer::GetMute(scrMedia.get()));
}

void MedaiPlayerTestDemo::ToggleInverseLoop() {
    // Flips the player's own flag and keeps no copy here, so the readout and the next press both
    // start from the player's real state.
    if (RequirePlayer("ToggleInverseLoop")) scrMedia->isLooping = !scrMedia->isLooping;
}

void MedaiPlayerTestDemo::NextSpeed() {
    if (speedList.empty()) return;
    const auto at = std::find(speedList.begin(), speedList.end(), currentSpeed);
    // Steps to the entry after the current speed and wraps at the end: with 0.5, 1, 2, 4 a current
    // 4 is at index 3, and (3 + 1) % 4 gives 0, so 0.5 follows. A speed that is not in the list,
    // such as 3, also goes to the first entry. The empty list is turned away above, which keeps
    // the modulo from dividing by zero.
    const std::size_t next = at == speedList.end() ? 0 : (static_cast<std::size_t>(at - speedList.begin()) + 1) % speedList.size();
    SetSpeed(speedList[next]);
}

void MedaiPlayerTestDemo::SetSpeed(float speed) {
    // Stored before the player check, so NextSpeed keeps stepping through the list even while no
    // player is set.
    currentSpeed = speed;
    if (RequirePlayer("SetSpeed")) scrMedia->playbackSpeed = speed;
}

void MedaiPlayerTestDemo::UnLoad() {
    if (RequirePlayer("UnLoad")) scrMedia->Stop();
}

void MedaiPlayerTestDemo::Play() {
    if (!RequirePlayer("Play")) return;
    // A paused clip starts again from its beginning.
    if (scrMedia->isPaused() && !scrMedia->isPlaying()) scrMedia->Stop();
    scrMedia->Play();
}

void MedaiPlayerTestDemo::Pause() {
    if (RequirePlayer("Pause")) scrMedia->Pause();
}

void MedaiPlayerTestDemo::Stop() {
    if (RequirePlayer("Stop")) scrMedia->Stop();
}

std::string MedaiPlayerTestDemo::StateInfo() const {
    const kits::VideoPlayer* player = scrMedia.get();
    // With no player the result is empty, which blanks the readout.
    if (!player) return {};
    const auto& texture = player->texture();
    // The speed is the page's currentSpeed, and the duration is counted in frames, not seconds. A
    // clip of 1280 by 720 at half speed, at frame 30 of 300 and not looping, starts as " ->loop
    // False ->Szie :(1280 , 720) -> texture size 1280.720 ->Speed :0.5 ->Duration :(30 / 300)",
    // provided the texture has the clip's size.
    std::string text = std::string() + " ->loop " + BoolText(player->isLooping) + " ->Szie :(" +
                       std::to_string(player->width()) + " , " + std::to_string(player->height()) + ")" +
                       " -> texture size ";
    text += texture ? std::to_string(texture->width) + "." + std::to_string(texture->height) : " null";
    text += " ->Speed :" + FloatText(currentSpeed) + " ->Duration :(" + std::to_string(player->frame()) + " / " +
            std::to_string(player->totalFrameCount()) + ")" + " \n->State :-> isPlaying " +
            BoolText(player->isPlaying()) + "-> isPaused " + BoolText(player->isPaused()) + "-> isPrepared " +
            BoolText(player->isPrepared());
    return text;
}

void MedaiPlayerTestDemo::Update() {
    // Runs every frame, so it soon replaces the text ChangeMuteState writes, with the same
    // wording.
    if (infoText) infoText->text = std::string() + " -> mute :" + BoolText(PromotVideoPlayer::GetMute(scrMedia.get()));
    if (stateInfoText) stateInfoText->text = StateInfo();
}

void MedaiPlayerTestDemo::Describe(engine::TypeBuilder<MedaiPlayerTestDemo>& t) {
    t.Base<engine::Script>();
    t.Field("videoFormats", &MedaiPlayerTestDemo::videoFormats);
    t.Field("videoFolder", &MedaiPlayerTestDemo::videoFolder);
    t.Field("videoFiles", &MedaiPlayerTestDemo::videoFiles);
    t.Field("buttons", &MedaiPlayerTestDemo::buttons);
    t.Field("currentSpeed", &MedaiPlayerTestDemo::currentSpeed);
    t.Field("speedList", &MedaiPlayerTestDemo::speedList);
    t.Field("currentVideoName", &MedaiPlayerTestDemo::currentVideoName);
    t.Field("folderInputField", &MedaiPlayerTestDemo::folderInputField);
    t.Field("videoFileInputField", &MedaiPlayerTestDemo::videoFileInputField);
    t.Field("infoText", &MedaiPlayerTestDemo::infoText);
    t.Field("stateInfoText", &MedaiPlayerTestDemo::stateInfoText);
    t.Field("videoSoundMute", &MedaiPlayerTestDemo::videoSoundMute);
    t.Field("scrMedia", &MedaiPlayerTestDemo::scrMedia);
    t.Field("videoPlayer", &MedaiPlayerTestDemo::videoPlayer);
    // PlayButton is not registered; it is reached only through the listeners added in Start.
    t.Method("ChangeMuteState", &MedaiPlayerTestDemo::ChangeMuteState);
    t.Method("ScanVideoFile", &MedaiPlayerTestDemo::ScanVideoFile);
    t.Method("ChangeToStreamFolder", &MedaiPlayerTestDemo::ChangeToStreamFolder);
    t.Method("ChangeToCacheDir", &MedaiPlayerTestDemo::ChangeToCacheDir);
    t.Method("LoadVideo", &MedaiPlayerTestDemo::LoadVideo);
    t.Method("ToggleInverseLoop", &MedaiPlayerTestDemo::ToggleInverseLoop);
    t.Method("NextSpeed", &MedaiPlayerTestDemo::NextSpeed);
    t.Method("SetSpeed", &MedaiPlayerTestDemo::SetSpeed);
    t.Method("NormalSpeed", &MedaiPlayerTestDemo::NormalSpeed);
    t.Method("UnLoad", &MedaiPlayerTestDemo::UnLoad);
    t.Method("Play", &MedaiPlayerTestDemo::Play);
    t.Method("Pause", &MedaiPlayerTestDemo::Pause);
    t.Method("Stop", &MedaiPlayerTestDemo::Stop);
    t.Method("FoldEndEditor", &MedaiPlayerTestDemo::FoldEndEditor);
    t.Method("FileEndEditor", &MedaiPlayerTestDemo::FileEndEditor);
}
