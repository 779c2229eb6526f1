#pragma once
// Video player test page: lists the clips of a folder on numbered buttons and plays them through
// the promotion video player, with mute, loop, speed and transport controls and a live readout of
// the player's state.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Button;
class InputField;
class Text;
class Toggle;
}  // namespace engine
namespace kits {
class VideoPlayer;
}
namespace PromotSystem {
class PromotVideoPlayer;
}

class MedaiPlayerTestDemo : public engine::Script {
public:
    std::vector<std::string> videoFormats{"mp4"};
    std::string videoFolder = "/storage/emulated/0/DCIM/Camera/Video";  // replaced at start
    std::vector<std::string> videoFiles;
    std::vector<engine::Ref<engine::Button>> buttons;
    float currentSpeed = 1.0f;
    std::vector<float> speedList{0.5f, 1.0f, 2.0f, 4.0f};
    std::string currentVideoName = "sample_clip.mp4";
    engine::Ref<engine::InputField> folderInputField;
    engine::Ref<engine::InputField> videoFileInputField;
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::Text> stateInfoText;
    engine::Ref<engine::Toggle> videoSoundMute;
    engine::Ref<kits::VideoPlayer> scrMedia;
    engine::Ref<PromotSystem::PromotVideoPlayer> videoPlayer;

    void Start() override;
    void Update() override;

    void ChangeMuteState(bool flag);
    void ScanVideoFile(std::string folder);
    void ChangeToStreamFolder();
    void ChangeToCacheDir();
    void LoadVideo(std::string name);
    void ToggleInverseLoop();
    void NextSpeed();
    void SetSpeed(float speed);
    void NormalSpeed() { SetSpeed(1.0f); }
    void UnLoad();
    void Play();
    void Pause();
    void Stop();
    void FoldEndEditor(std::string text) { videoFolder = std::move(text); }
    void FileEndEditor(std::string text) { currentVideoName = std::move(text); }

    // What the state readout shows for the player as it is now.
    std::string StateInfo() const;

    static void Describe(engine::TypeBuilder<MedaiPlayerTestDemo>& t);

private:
    void Scan();
    void PlayButton(std::size_t index);
    bool RequirePlayer(const char* action) const;
};
