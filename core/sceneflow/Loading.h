#pragma once
// The loading scene's driver. Callers name the scene they want and the overlay takes the game to
// the loading scene; there this loads the target in the background a second after the scene
// starts (or, in timed mode, fills the bar for keepTime seconds and then fades across), and keeps
// progress and bar fill up to date.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class AsyncOperation;
class Image;
}  // namespace engine

class Loading : public engine::Script {
public:
    // Where a missing or unknown target sends the player rather than leaving them on this screen.
    static constexpr std::string_view kFallbackScene = "Cover";

    // The scene the loading scene loads next; shared, so the last request wins.
    static inline std::string loadName;

    // Goes to `loadingScene` through the overlay and from there to `sceneName`. Both must be in
    // the build; otherwise the request is refused with an error and nothing changes.
    static void LoadScene(std::string_view sceneName, std::string_view loadingScene);

    int progress = 0;        // percent
    float value = 0.0f;      // bar fill 0..1
    float keepTime = 0.0f;   // timed mode: seconds left
    float totleTime = 0.0f;
    bool isAsync = true;
    bool isStart = false;
    engine::Ref<engine::Image> image;

    const std::shared_ptr<engine::AsyncOperation>& async() const { return async_; }

    // Whole percent of a 0..1 fraction, so that 0.9 shows 90 despite float rounding.
    static int Percent(float fraction) { return static_cast<int>(fraction * 100.0f + 1e-3f); }

    void Start() override;
    void Update() override;
    void StartLoadScene();

    static void Describe(engine::TypeBuilder<Loading>& t);

private:
    // loadName when it names a scene of the build, else the fallback (with an error line).
    static std::string TargetScene();

    std::shared_ptr<engine::AsyncOperation> async_;
    std::string timedTarget_;
};
