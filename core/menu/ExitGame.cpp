/*
 * Runs the buttons of the exit dialog. Each button first logs its tap under menuAnalyticsName and
 * then acts, so the count is sent before the game quits or the dialog is destroyed. CheckExitGame
 * creates the dialog and may open another once this one is gone.
 */
#include "core/menu/ExitGame.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "services/AnalyticsEvent.h"
#include "services/screens/MoreGameButton.h"

void ExitGame::Start() {
    // The "{0}" is passed on as it stands: the default name gives "exit page display times {0}".
    AnalyticsEvent::LogEventCount(menuAnalyticsName + " display times {0}");
}

void ExitGame::LogButtonClickEvent(const std::string& buttonType) {
    // The type lands between name and suffix, as in "exit page close tap times {0}".
    AnalyticsEvent::LogEventCount(menuAnalyticsName + " " + buttonType + " tap times {0}");
}

void ExitGame::Yes() {
    LogButtonClickEvent("exit");
    QuitGame();
}

// Static and without a tap count, so code with no dialog at hand can quit too.
void ExitGame::QuitGame() {
    engine::Application::Quit();
    engine::Log("Application.Quit ();");
}

void ExitGame::No() {
    LogButtonClickEvent("close");
    engine::Destroy(gameObject());
}

void ExitGame::ShowMoreGame() {
    LogButtonClickEvent("moregames");
    // The dialog's kinds are the services' kinds, value for value.
    MoreGameButton::OpenMoreGames(moreGamesPublisherPageFlag, static_cast<::MoreGameDialogType>(dialogType), "");
    // The dialog goes away whatever came of opening the list, as no result is looked at.
    engine::Destroy(gameObject());
}

void ExitGame::Describe(engine::TypeBuilder<ExitGame>& t) {
    t.Base<engine::Script>();
    t.Field("menuAnalyticsName", &ExitGame::menuAnalyticsName);
    t.Field("moreGamesPublisherPageFlag", &ExitGame::moreGamesPublisherPageFlag);
    t.Field("dialogType", &ExitGame::dialogType);
    t.Method("Yes", &ExitGame::Yes);
    t.Method("No", &ExitGame::No);
    t.Method("ShowMoreGame", &ExitGame::ShowMoreGame);
    t.Method("LogButtonClickEvent", &ExitGame::LogButtonClickEvent);
}
