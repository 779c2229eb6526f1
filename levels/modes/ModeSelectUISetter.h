/*
 * Pairs each mode button with the objects that belong to its mode; the buttons decide which entry
 * is current.
 */
#pragma once
// Switches sets of screen objects to fit the chosen mode, on "SetModeUI" and after scene loads.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/reflect/TypeBuilder.h"

class ModeSelectBaseButton;

class ModeSelectUISetter : public engine::Script {
public:
    struct ModeItems {
        engine::Ref<ModeSelectBaseButton> modeType;
        // Invoked each time the entry is shown as current, not only the first time.
        engine::Event initAction;
        std::vector<engine::Ref<engine::GameObject>> items;
        // False when no `modeType` is set, so such an entry stays hidden.
        bool IsCurrentMode() const;
        static void Describe(engine::TypeBuilder<ModeItems>& t);
    };

    bool setInAwake = false;
    // One answer per entry of `modeItems`, in the same order, rebuilt by SetModeUI().
    std::vector<bool> flags;
    std::vector<ModeItems> modeItems;

    void SetModeUI();
    void SetModeUI(const std::vector<bool>& flags, bool all);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<ModeSelectUISetter>& t);

private:
    int sceneLoadedListener_ = 0;
};
