#pragma once
// Answers the device's back key with the exit dialog (after an interstitial, when set), unless a
// scene is loading, the dialog is already open or a more-games view is on screen.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/serialize/Template.h"

class CheckExitGame : public engine::Script {
public:
    bool showAdaBeforeDialog = true;
    std::shared_ptr<engine::Template> exitGameTemplate;
    engine::Ref<engine::GameObject> exitGameInstance;

    void Update() override;

    static void Describe(engine::TypeBuilder<CheckExitGame>& t);
};
