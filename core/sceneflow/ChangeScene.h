#pragma once
// The full-screen overlay menus change scenes behind: it fades in on real time (so it also runs
// while the game is paused), loads the target scene once opaque, survives that load and fades out
// in the new scene, then removes itself. Made from the template "changer"; one at a time.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class RawImage;
class Texture2D;
}  // namespace engine

class ChangeScene : public engine::Script {
public:
    static constexpr std::string_view kTemplatePath = "changer";
    static constexpr std::string_view kObjectName = "changer";

    // Starts a change to `scenename` unless one is running. `caddtime` is the opacity change per
    // second of real time (2: half a second each way). A scene outside the build is refused with
    // an error before anything happens, so a bad name never leaves the screen black.
    static void StartChange(std::string_view scenename, float caddtime);

    std::shared_ptr<engine::Texture2D> image;  // drawn over the whole screen
    engine::Ref<engine::RawImage> overlay;     // the full-screen graphic that shows it
    float nowalpha = 0.0f;
    float addtime = 5.0f;
    bool isOut = true;  // fading in towards the load
    std::string loadName;
    double lastTime = 0.0;

    void Awake() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<ChangeScene>& t);

private:
    void Draw();
};
