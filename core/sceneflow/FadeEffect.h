#pragma once
// A black fade for cuts inside a scene and for plain scene changes: fades to black on real time,
// then either calls a method by name on a target object or loads a scene, holds, fades back and
// removes itself. Made from the template "FadeCanvas"; while one runs every other request is
// dropped.
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class FadeEffect : public engine::Script {
public:
    static constexpr std::string_view kTemplatePath = "FadeCanvas";

    // At full black, `messfun` is called by name on `messobj` (nothing when it is gone by then).
    static void DoFade(float ftime, engine::GameObject* messobj, std::string_view messfun, float keeptime);
    // At full black, `sceneName` loads; the fade survives the load and fades back in the new scene.
    static void DoChangeScene(std::string_view sceneName, float ftime, float keeptime);
    // A scene-changing fade back to the scene the last one started from.
    static void BackLastScene(float ftime, float keeptime);

    // The running fade, or null.
    static FadeEffect* single() { return single_.get(); }
    static inline std::string LastSceneName;

    engine::Ref<engine::Image> fader;
    engine::Ref<engine::GameObject> mobj;
    std::string mfun;
    float ftime = 0.5f;
    float keeptime = 0.0f;
    std::string SceneName;

    static void Describe(engine::TypeBuilder<FadeEffect>& t);

private:
    static FadeEffect* Make(bool keepAcrossLoads);
    void Begin(bool changesScene);
    void AtFullBlack(bool changesScene);

    static inline engine::Ref<FadeEffect> single_;
};
