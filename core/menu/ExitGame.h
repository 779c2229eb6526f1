#pragma once
// The exit dialog: Yes quits, No closes it, more games opens the maker's list.
#include <string>
#include <string_view>

#include "engine/core/Script.h"

class ExitGame : public engine::Script {
public:
    enum class MoreGameDialogType { TapSperatorMoreGame = 0, SplashMoreGameList = 1 };

    std::string menuAnalyticsName = "exit page";
    bool moreGamesPublisherPageFlag = false;
    MoreGameDialogType dialogType = MoreGameDialogType::SplashMoreGameList;

    void LogButtonClickEvent(const std::string& buttonType);
    void Yes();
    void No();
    void ShowMoreGame();
    static void QuitGame();

    void Start() override;

    static void Describe(engine::TypeBuilder<ExitGame>& t);
};
