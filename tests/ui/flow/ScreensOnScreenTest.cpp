#include <gtest/gtest.h>

#include <string>

#include "data/LanguageSeting.h"
#include "data/LocalLanguage.h"
#include "engine/Engine.h"
#include "tests/support/ScreenCheck.h"
#include "tests/ui/flow/FlowTest.h"
#include "ui/UIGameDirector.h"
#include "ui/UIShamLoadingDirector.h"

namespace {

using ScreensOnScreenTest = FlowTest;

using testsupport::ExpectShownGraphicsOnScreen;

// Every label the scene's builders gave a text id, shown or not, finds its text in the table.
int ExpectLabelTextsInTable(const std::string& where) {
    int labels = 0;
    for (const auto& root : engine::Engine::Instance().roots())
        for (auto* label : root->GetComponentsInChildren<LocalLanguage>(true)) {
            ++labels;
            EXPECT_EQ(LanguageSeting::GetString(label->languagekey).rfind("no kown", 0), std::string::npos)
                << where << ": " << label->gameObject()->name << " asks for text " << label->languagekey;
        }
    return labels;
}

TEST_F(ScreensOnScreenTest, EveryStartScreenAndDialogFits) {
    WriteGameSystem(400);
    WriteDirectory({Entry(1, false), Entry(2, true)});
    auto* start = BootStartMenu();
    ASSERT_NE(start, nullptr);
    for (const char* screen : {"Canvas-main", "Canvas-file", "Canvas-setting", "Canvas-shop"}) {
        start->CanvasSkip(screen);
        EXPECT_GT(ExpectShownGraphicsOnScreen(screen), 5);
    }
    start->toggle_history->SetIsOn(true);
    ExpectShownGraphicsOnScreen("history");
    start->OnNewGameBtnPressed();
    EXPECT_GT(ExpectShownGraphicsOnScreen("store"), 30);
    start->TipsGeneralText("t");
    ExpectShownGraphicsOnScreen("text dialog");
    start->TipsGeneralButton("t", nullptr, TipsButtonType::none);
    start->TipsGeneralDoubleButton("t", nullptr, TipsButtonType::none, -1);
    ExpectShownGraphicsOnScreen("button dialogs");
    start->TipsGeneralLoading("t");
    ExpectShownGraphicsOnScreen("loading dialog");
    EXPECT_GT(ExpectLabelTextsInTable("start scene"), 10);
}

TEST_F(ScreensOnScreenTest, InterludeLoadingMenuAndDeathScreensFit) {
    engine::SceneManager::LoadScene("ComicInterlude");
    Step(2);
    EXPECT_GT(ExpectShownGraphicsOnScreen("comic page"), 3);
    engine::SceneManager::LoadScene("Loading");
    Step(2);
    EXPECT_GT(ExpectShownGraphicsOnScreen("loading"), 3);

    BootPlay(1);
    auto* hud = UIGameDirector::mInstance;
    ASSERT_NE(hud, nullptr);
    hud->ToMenuView();
    EXPECT_GT(ExpectShownGraphicsOnScreen("menu"), 5);
    hud->ToDieView();
    EXPECT_GT(ExpectShownGraphicsOnScreen("death"), 10);
    UIShamLoadingDirector::mInstance->shamLoadingCanvas->SetActive(true);
    ExpectShownGraphicsOnScreen("overlay");
    EXPECT_GT(ExpectLabelTextsInTable("play scene"), 5);
}

}  // namespace
