/*
 * The in-game HUD is sent from screen to screen, and the tests check what each switch shows, hides
 * or resets. A table run both on foot and driving covers CanvasSkip itself: the mode, the visible
 * canvases, the shortcut bar and the bag's mode. The other tests use the same fixture for what
 * hangs on those switches, such as tips, dialogs, the car and torch controls, the joystick
 * direction and the NPC button. Several of them first put the HUD into a state opposite to the
 * expected one, so that doing nothing cannot pass.
 */
#include <cctype>
#include <set>
#include <string>

#include "creatures/NPCBase.h"
#include "inventory/UINPCDirector.h"
#include "player/JoyStickManager.h"
#include "tests/ui/hud/HudFixture.h"

namespace {

// One canvas name to ask for and everything the HUD must look like afterwards.
struct SkipCase {
    const char* name;
    UIModle mode;
    bool shortcutShown;
    std::set<std::string> shown;  // canvases left visible
    BagModle bagModle;            // what the bag screen's mode becomes (shortedit: untouched)
};

// The last two rows are names that match no canvas: an empty one, and one that differs from
// Canvas-main just by a capital letter. Both hide all the canvases and end in the mode other, so
// matching depends on case. The bag is the one screen that keeps Canvas-main visible beside its
// own.
const SkipCase kCases[] = {
    {"Canvas-bag", UIModle::bag, true, {"Canvas-bag", "Canvas-main"}, BagModle::bag},
    {"Canvas-main", UIModle::main, true, {"Canvas-main"}, BagModle::bag},
    {"Canvas-map", UIModle::map, true, {"Canvas-map"}, BagModle::shortedit},
    {"Canvas-locker", UIModle::locker, false, {"Canvas-locker"}, BagModle::shortedit},
    {"Canvas-menu", UIModle::menu, false, {"Canvas-menu"}, BagModle::shortedit},
    {"Canvas-refresh", UIModle::refresh, false, {"Canvas-refresh"}, BagModle::shortedit},
    {"Canvas-die", UIModle::die, false, {"Canvas-die"}, BagModle::shortedit},
    {"Canvas-npc", UIModle::npc, false, {"Canvas-npc"}, BagModle::npc},
    {"Canvas-campfire", UIModle::campfire, false, {"Canvas-campfire"}, BagModle::campfire},
    {"Canvas-notebook", UIModle::notebook, false, {"Canvas-notebook"}, BagModle::shortedit},
    {"", UIModle::other, false, {}, BagModle::shortedit},
    {"Canvas-Main", UIModle::other, false, {}, BagModle::shortedit},
};

// The parameter pairs a table row with whether the player is driving, so twelve rows make 24
// tests.
class CanvasSkipTest : public HudTest, public ::testing::WithParamInterface<std::tuple<SkipCase, bool>> {};

TEST_P(CanvasSkipTest, SetsModeCanvasesShortcutBarAndButtons) {
    const auto& [c, driving] = GetParam();
    info->isDrive = driving;
    // The bag starts in shortedit so that a switch that leaves it alone can be told from one that
    // sets it.
    UIBagDirector::mInstance->bagModle = BagModle::shortedit;
    // The two button groups start the wrong way round. When driving, the car group is off and the
    // walking group on, and going to the main screen has to turn both over.
    hud->action_carObjs->SetActive(!driving);
    hud->action_normalObjs->SetActive(driving);

    hud->CanvasSkip(c.name);

    EXPECT_EQ(hud->curUIModle, c.mode);
    EXPECT_EQ(Shown(hud->shortCutCanvas), c.shortcutShown);
    // Names are collected in a set, so the order of the canvases does not matter, and a canvas too
    // many fails just as one too few does.
    std::set<std::string> shown;
    for (auto& canvas : hud->allCanvas)
        if (Shown(canvas)) shown.insert(canvas->name);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(UIBagDirector::mInstance->bagModle, c.bagModle);
    if (c.mode == UIModle::main) {
        EXPECT_EQ(Shown(hud->action_carObjs), driving);
        EXPECT_EQ(Shown(hud->action_normalObjs), !driving);
        EXPECT_TRUE(Shown(hud->CrosshairSpriteObj));
    }
    if (c.mode == UIModle::bag) {
        // Canvas-main is still visible behind the bag, so the crosshair has to be switched off by
        // itself; activeSelf reads its own switch.
        EXPECT_FALSE(hud->CrosshairSpriteObj->activeSelf());
    }
}

// Stable names: the default would print the case's bytes, pointers included, which differ between
// the run that lists the tests and the run that executes one.
std::string CaseName(const ::testing::TestParamInfo<std::tuple<SkipCase, bool>>& info) {
    // The index keeps names apart that would otherwise look alike. Test names may not contain a
    // dash, so only letters and digits are copied: the first row gives 0_Canvasbag_walking and
    // 1_Canvasbag_driving.
    std::string name = std::to_string(info.index) + "_";
    for (const char* p = std::get<0>(info.param).name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name + (std::get<1>(info.param) ? "_driving" : "_walking");
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, CanvasSkipTest,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Bool()), CaseName);

TEST_F(HudTest, MainScreenHidesEveryTipButNotTheColdWarningOrTipLine) {
    hud->TipsGeneralText("x");
    hud->tips_coldObj->SetActive(true);
    hud->ActiveTipInGame("tip");
    hud->ToMainView();
    // The direct children of the tips canvas must all be off. The cold warning and the tip line
    // stay visible, so they cannot be among those children.
    for (int i = 0; i < hud->tipsCanvas->transform()->childCount(); ++i)
        EXPECT_FALSE(hud->tipsCanvas->transform()->GetChild(i)->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(hud->tips_coldObj));
    EXPECT_TRUE(Shown(hud->tipInGame));
}

TEST_F(HudTest, BagButtonTogglesBetweenMainAndBag) {
    hud->ToMainView();
    Press(hud->allCanvas.front()->transform()->Find("BagBtn")->gameObject()->GetComponent<engine::Button>());
    EXPECT_EQ(hud->curUIModle, UIModle::bag);
    // The same button closes the bag again, and it is still there to press because opening the bag
    // does not take its canvas away.
    Press(hud->allCanvas.front()->transform()->Find("BagBtn")->gameObject()->GetComponent<engine::Button>());
    EXPECT_EQ(hud->curUIModle, UIModle::main);
}

// The loading overlay's first run holds every screen back until the main one comes at 5 s.
TEST_F(HudTest, StartsOnNoScreenWithPlaceholderBarsAndTipsHidden) {
    EXPECT_EQ(hud->curUIModle, UIModle::other);
    EXPECT_FLOAT_EQ(hud->HPImg->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(hud->hungerImg->fillAmount(), 0.7f);
    EXPECT_FLOAT_EQ(hud->thirstImg->fillAmount(), 0.3f);
    EXPECT_FLOAT_EQ(hud->immunityImg->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(hud->manualImg->fillAmount(), 0.3f);
    EXPECT_FALSE(Shown(hud->systemNoticeObj));
    EXPECT_FALSE(Shown(hud->tips_textObj));
    EXPECT_EQ(hud->m_player.get(), player);
}

TEST_F(HudTest, SaveNamePromptNeedsANameAndRebindsItsButton) {
    hud->ToMainView();
    hud->TipsGeneralInputField("name?", TipsType::gamesave);
    hud->TipsGeneralInputField("name?", TipsType::gamesave);  // shown twice: still one listener
    // Showing the prompt replaces the button's listener instead of adding one; two listeners would
    // handle a single press twice.
    EXPECT_EQ(hud->tips_inputFieldBtn->onClick.Count(), 1u);
    EXPECT_EQ(hud->tips_inputFieldT->text, "name?");

    Press(hud->tips_inputFieldBtn);
    EXPECT_TRUE(Shown(hud->tips_inputFieldObj)) << "an empty name keeps the prompt open";

    hud->tips_inputFieldIF->SetText("camp");
    Press(hud->tips_inputFieldBtn);
    EXPECT_FALSE(Shown(hud->tips_inputFieldObj));

    hud->TipsGeneralInputField("name?", TipsType::none);
    // With no purpose given, the earlier save listener must be gone too, or a press would still
    // save.
    EXPECT_EQ(hud->tips_inputFieldBtn->onClick.Count(), 0u);
    EXPECT_EQ(hud->tips_inputFieldIF->text(), "camp") << "the field keeps the name typed earlier";
}

TEST_F(HudTest, LockDialogEmptiesTheScreenAndOneDialogShowsAtATime) {
    hud->ToMainView();
    hud->TipsGeneralText("a");
    hud->TipsGeneralLock("locked");
    // The lock dialog leaves the main screen for the mode other, which also takes away the
    // shortcut bar, and it closes the text dialog opened before it.
    EXPECT_EQ(hud->curUIModle, UIModle::other);
    EXPECT_FALSE(Shown(hud->shortCutCanvas));
    EXPECT_FALSE(Shown(hud->tips_textObj));
    EXPECT_TRUE(Shown(hud->tips_LockObj));
    EXPECT_EQ(hud->tips_lockT->text, "locked");
    EXPECT_EQ(hud->tips_lockBtn->onClick.Count(), 1u);
}

TEST_F(HudTest, CarButtonsAndTorchIcon) {
    hud->CarUI_On();
    EXPECT_TRUE(Shown(hud->CarOffBtn->gameObject()));
    EXPECT_FALSE(Shown(hud->CarOnBtn->gameObject()));
    EXPECT_FALSE(Shown(hud->shortCutCanvas));
    hud->CarUI_Off();
    EXPECT_FALSE(Shown(hud->CarOffBtn->gameObject()));
    EXPECT_TRUE(Shown(hud->shortCutCanvas));

    hud->ShowUISingleIcon_Torch();
    // The fill is the first number divided by the second, 30 / 120 = 0.25.
    hud->UpdateUISingleIcon_Torch(30, 120);
    EXPECT_TRUE(Shown(hud->torchNodeObj));
    EXPECT_FLOAT_EQ(hud->torchImg->fillAmount(), 0.25f);
    // A value above one is cut off at a full bar.
    hud->UpdateUIStatus_Thirst(1.5f);
    EXPECT_FLOAT_EQ(hud->thirstImg->fillAmount(), 1.0f);
}

}  // namespace

namespace {

TEST_F(HudTest, HiddenControlsDropTheJoystickDirection) {
    hud->ToMainView();
    // The direction is static and is written directly, standing in for a finger on the stick.
    JoyStickManager::input = {0.0f, 1.0f};
    Step(1);
    EXPECT_EQ(JoyStickManager::input, engine::Vector2(0.0f, 1.0f))
        << "controls on screen: the direction stays";

    hud->ToMapView();  // the controls live on the main screen
    Step(1);
    // Without this reset the last direction would stay in force while the player has no stick on
    // screen to let go of.
    EXPECT_EQ(JoyStickManager::input, engine::Vector2(0.0f));
}

}  // namespace

namespace {

// Every switch hides the NPC's label and button; the main screen brings back the button and the
// overhead node of a current NPC.
TEST_F(HudTest, SwitchesHideTheNpcButtonAndTheMainScreenBringsItBack) {
    auto* npcScreen = engine::GameObject::Create("UINPCDirector")->AddComponent<UINPCDirector>();
    auto* label = engine::GameObject::Create("NPCName")->AddComponent<engine::Text>();
    auto* button = engine::GameObject::Create("NPCBtn")->AddComponent<engine::Button>();
    auto* node = engine::GameObject::Create("NPCUINode");
    // The node starts hidden, so seeing it at the end proves that the main screen switched it on.
    node->SetActive(false);
    npcScreen->NPCNameT = label;
    npcScreen->NPCBtn = button;
    npcScreen->NPCUINodeObj = node;
    // A current NPC and the flag below are set up so that there is something to bring back when
    // the main screen returns.
    npcScreen->curNPC = engine::GameObject::Create("NPC")->AddComponent<NPCBase>();
    npcScreen->is_reActive = true;

    hud->ToMapView();
    EXPECT_FALSE(Shown(label->gameObject()));
    EXPECT_FALSE(Shown(button->gameObject()));
    EXPECT_FALSE(Shown(node));

    hud->ToMainView();
    // The name label is not brought back with the button and the node.
    EXPECT_FALSE(Shown(label->gameObject()));
    EXPECT_TRUE(Shown(button->gameObject()));
    EXPECT_TRUE(Shown(node));
}

}  // namespace
