/*
 * Polls the back key each frame and opens the exit dialog when nothing stands in the way. The
 * checks run from loading scene to open dialog to promotion views, and each one that applies ends
 * the frame's work before an ad or a dialog is started.
 */
#include "core/menu/CheckExitGame.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialize/AssetCodec.h"
#include "engine/serialize/Instantiate.h"
#include "services/SDKManager.h"
#include "services/promotion/PromotSystemManagers.h"
#include "services/promotion/screen/PromotMoreGamesList.h"

void CheckExitGame::Update() {
    if (!exitGameTemplate)
        engine::LogError(gameObject()->name + ": the exit dialog template is missing", this);
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    // Matches any scene name that contains "Loading", with that capital.
    if (engine::SceneManager::GetActiveScene().name.find("Loading") != std::string::npos) return;
    // ExitGame destroys its object on No, which empties this reference and lets the next key press
    // open a new dialog.
    if (exitGameInstance) return;
    // A more-games view on screen takes the back key itself.
    auto* promotion = engine::FindObjectOfType<PromotSystem::PromotSystemManagers>();
    if (promotion && promotion->InShowingPromotMoregames()) return;
    PromotSystem::PromotMoreGamesList* list = PromotSystem::PromotMoreGamesList::Existing();
    if (list && list->InShowingPromotMoregameList()) return;
    if (showAdaBeforeDialog) SDKManager::ShowInterstitialAdByCheckAllAdTypes(false, "", true);
    if (!exitGameTemplate) return;
    engine::GameObject* dialog = engine::Instantiate(exitGameTemplate);
    if (!dialog) return;
    dialog->name = "ExitGame";
    // Kept so that further key presses don't stack a second dialog.
    exitGameInstance = dialog;
}

void CheckExitGame::Describe(engine::TypeBuilder<CheckExitGame>& t) {
    t.Base<engine::Script>();
    t.Field("showAdaBeforeDialog", &CheckExitGame::showAdaBeforeDialog);
    t.Field("exitGameTemplate", &CheckExitGame::exitGameTemplate);
}
