/*
 * The start, interlude, loading and play scenes are put through their screens and dialogs one
 * after another, and whatever is showing is checked at each stop. ExpectShownGraphicsOnScreen does
 * the placement check and gives back a count, while the local helpers look at texts and button
 * labels by walking the live scene. Each check sees the state the calls before it left, so the
 * order of the calls in a test is part of the test. The counts are compared with a minimum so that
 * a screen that failed to open cannot pass by having nothing to check.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/LanguageSeting.h"
#include "data/LocalLanguage.h"
#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/ScreenCheck.h"
#include "tests/ui/flow/FlowTest.h"
#include "ui/UIGameDirector.h"
#include "ui/UIMenuDirector.h"
#include "ui/UIShamLoadingDirector.h"

namespace {

using ScreensOnScreenTest = FlowTest;

using testsupport::ExpectShownGraphicsOnScreen;

// Every label the scene's builders gave a text id, shown or not, finds its text in the table.
int ExpectLabelTextsInTable(const std::string& where) {
    // The count goes back to the caller, which requires a minimum; with no labels found the loop
    // would otherwise pass without testing anything.
    int labels = 0;
    for (const auto& root : engine::Engine::Instance().roots())
        for (auto* label : root->GetComponentsInChildren<LocalLanguage>(true)) {
            ++labels;
            // The result is npos unless the text begins with the fallback's words, so the same
            // words later in a sentence would not fail.
            EXPECT_EQ(LanguageSeting::GetString(label->languagekey).rfind("no kown", 0), std::string::npos)
                << where << ": " << label->gameObject()->name << " asks for text " << label->languagekey;
        }
    return labels;
}

// No shown text is the lookup's fallback for an id it does not hold.
void ExpectNoMissingTextShown(const std::string& where) {
    for (auto* canvas : engine::Canvas::RootCanvases())
        for (auto* text : canvas->gameObject()->GetComponentsInChildren<engine::Text>())
            EXPECT_EQ(text->text.rfind("no kown", 0), std::string::npos)
                << where << ": " << text->gameObject()->name << " reads " << text->text;
}

// Every button shown says what it does: a label of its own, or a picture.
void ExpectShownButtonsLabelled(const std::string& where) {
    for (auto* canvas : engine::Canvas::RootCanvases())
        for (auto* button : canvas->gameObject()->GetComponentsInChildren<engine::Button>()) {
            // An image without a sprite is just a plain area and does not count as a picture.
            auto* image = button->GetComponent<engine::Image>();
            bool labelled = image && image->sprite;
            // One non-empty text anywhere under the button is enough, since |= keeps an earlier
            // success.
            for (auto* text : button->gameObject()->GetComponentsInChildren<engine::Text>())
                labelled |= !text->text.empty();
            EXPECT_TRUE(labelled) << where << ": " << button->gameObject()->name << " has no label";
        }
}

TEST_F(ScreensOnScreenTest, EveryStartScreenAndDialogFits) {
    WriteGameSystem(400);
    // One live and one dead entry give both the live list and the history a filled row to lay out.
    WriteDirectory({Entry(1, false), Entry(2, true)});
    auto* start = BootStartMenu();
    ASSERT_NE(start, nullptr);
    for (const char* screen : {"Canvas-main", "Canvas-file", "Canvas-setting", "Canvas-shop"}) {
        start->CanvasSkip(screen);
        EXPECT_GT(ExpectShownGraphicsOnScreen(screen), 5);
        ExpectShownButtonsLabelled(screen);
        ExpectNoMissingTextShown(screen);
    }
    start->toggle_history->SetIsOn(true);
    ExpectShownGraphicsOnScreen("history");
    // With one live entry of 3 and one dead, neither list is full, so this leads to the store and
    // not to a warning.
    start->OnNewGameBtnPressed();
    EXPECT_GT(ExpectShownGraphicsOnScreen("store"), 30);
    start->TipsGeneralText("t");
    ExpectShownGraphicsOnScreen("text dialog");
    // Both button dialogs are opened before the check, so they are measured together.
    start->TipsGeneralButton("t", nullptr, TipsButtonType::none);
    start->TipsGeneralDoubleButton("t", nullptr, TipsButtonType::none, -1);
    ExpectShownGraphicsOnScreen("button dialogs");
    start->TipsGeneralLoading("t");
    ExpectShownGraphicsOnScreen("loading dialog");
    EXPECT_GT(ExpectLabelTextsInTable("start scene"), 10);
}

TEST_F(ScreensOnScreenTest, InterludeLoadingMenuAndDeathScreensFit) {
    // The game always meets its tables in the start scene first.
    engine::SceneManager::LoadScene("Start");
    // The loop stops as soon as the tables are in, or after 200 frames.
    for (int i = 0; i < 200 && !UserDataControl::isExcelLoad; ++i) Step();
    engine::SceneManager::LoadScene("ComicInterlude");
    Step(2);
    EXPECT_GT(ExpectShownGraphicsOnScreen("comic page"), 3);
    ExpectNoMissingTextShown("comic page");
    engine::SceneManager::LoadScene("Loading");
    Step(2);
    EXPECT_GT(ExpectShownGraphicsOnScreen("loading"), 3);
    ExpectNoMissingTextShown("loading");

    BootPlay(1);
    auto* hud = UIGameDirector::mInstance;
    ASSERT_NE(hud, nullptr);
    hud->ToMenuView();
    EXPECT_GT(ExpectShownGraphicsOnScreen("menu"), 5);
    ExpectShownButtonsLabelled("menu");
    ExpectNoMissingTextShown("menu");
    UIMenuDirector::mInstance->OnExitBtnPressed();
    ExpectShownButtonsLabelled("exit question");
    UIMenuDirector::mInstance->OnSaveBtnPressed();
    ExpectShownButtonsLabelled("name prompt");
    hud->ToMainView();
    hud->UIAction_Car();
    hud->CarUI_On();
    ExpectShownButtonsLabelled("driving");
    {
        auto gauge = hud->CarOilSlider->GetComponent<engine::RectTransform>()->CanvasRect();
        auto leave = hud->CarOffBtn->GetComponent<engine::RectTransform>()->CanvasRect();
        // Two areas are clear of each other when one begins at or beyond the other's end. A gauge
        // from 10 to 30 and a button from 30 to 60 pass, as touching edges are allowed; a gauge
        // ending at 31 would fail.
        EXPECT_TRUE(gauge.y >= leave.yMax() || gauge.yMax() <= leave.y)
            << "the fuel gauge under the leave button";
    }
    hud->CarUI_Off();
    hud->UIAction_Normal();
    hud->ShowCarOnBtn(true);
    ExpectShownButtonsLabelled("car offered");
    // A value of seven digits and a point stays clear of its bar's warning mark.
    for (const char* bar : {"HPBar", "HungerBar", "ThirstBar", "ImmunityBar"}) {
        auto* node = engine::GameObject::Find(std::string("/Canvas-main/") + bar);
        ASSERT_NE(node, nullptr) << bar;
        auto value = node->transform()->Find("Value")->GetComponent<engine::RectTransform>()->CanvasRect();
        auto mark = node->transform()->Find("Warning")->GetComponent<engine::RectTransform>()->CanvasRect();
        // The same test as for the fuel gauge, but sideways: the value must lie wholly to the
        // right or wholly to the left of the mark.
        EXPECT_TRUE(value.x >= mark.xMax() || value.xMax() <= mark.x) << bar;
    }
    // The node is switched on by hand, so no real countdown has to run, and off again so that it
    // does not show on the death screen.
    hud->cutdownNode->SetActive(true);
    ExpectNoMissingTextShown("countdown");
    EXPECT_FALSE(hud->cutdownNode->GetComponentInChildren<engine::Text>()->text.empty());
    hud->cutdownNode->SetActive(false);
    hud->ToDieView();
    EXPECT_GT(ExpectShownGraphicsOnScreen("death"), 10);
    ExpectShownButtonsLabelled("death");
    ExpectNoMissingTextShown("death");
    UIShamLoadingDirector::mInstance->shamLoadingCanvas->SetActive(true);
    ExpectShownGraphicsOnScreen("overlay");
    EXPECT_GT(ExpectLabelTextsInTable("play scene"), 5);
}

}  // namespace
