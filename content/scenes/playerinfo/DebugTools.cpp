/*
 * Builds two separate sets of tools. BuildRecording adds the record and replay buttons to
 * "Canvas-main" whatever the test setting is, while BuildDebugTools does nothing unless
 * GameConfigurate::Test is on. The debug part creates each director or panel component, fills its
 * public fields with the nodes and templates it works on, and binds buttons to its methods.
 * Repeated elements are described as object templates whose callbacks put the components on a
 * given object.
 */
#include "content/scenes/playerinfo/DebugTools.h"

#include <memory>
#include <string>

#include "content/UiBuild.h"
#include "data/GameConfigurate.h"
#include "debug/GMOnGUI.h"
#include "debug/GUIForTest.h"
#include "debug/GUITestBtnPrefab.h"
#include "debug/ShowDebugInfo.h"
#include "debug/TestUIDirector.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/ClipwellManger.h"
#include "ui/UIRecordDirector.h"

namespace content::playerinfo {

namespace {

// Where the creature templates are registered, one per name of the creature buttons.
constexpr const char* kCreatureFolder = "Prefabs/Creatures/";

const engine::Color kButton{0.25f, 0.3f, 0.35f, 0.9f};
const engine::Color kPanel{0.08f, 0.08f, 0.1f, 0.85f};
const engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Vector2 kTopLeft{0.0f, 1.0f}, kCentre{0.5f, 0.5f};

// Creates the cheat director and gives it its canvas, grid, back button, button template and
// creature templates. No buttons are put into the grid here; it starts empty.
void BuildCheatCanvas() {
    auto* root = engine::GameObject::Create("TestUIDirector");
    auto* director = root->AddComponent<TestUIDirector>();

    auto* canvas = content::ui::MakeCanvas("Canvas-test", 50);
    content::ui::MakeImage(canvas, "Panel", {kCentre, {0, -10}, {1000, 520}}, kPanel);
    auto* grid = content::ui::MakeNode(canvas, "Grid", {kCentre, {0, 20}, {960, 420}});
    auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
    // Five columns take 5 * 180 + 4 * 8 = 932 of the grid's 960 units, and a sixth would not fit.
    // Nine rows take 408 of its 420.
    layout->cellSize = {180, 40};
    layout->spacing = {8, 6};
    director->mGrid = layout;
    director->backBtn =
        content::ui::MakeButton(canvas, "BackBtn", {kCentre, {0, -230}, {160, 44}}, "back", kButton);
    director->testCanvas = canvas;
    // The button is the template's root; its first child carries the label.
    director->mButtonPrefab =
        std::make_shared<engine::ObjectTemplate>("TestButton", [](engine::GameObject& go) {
            go.AddComponent<engine::RectTransform>()->sizeDelta = {180, 40};
            go.AddComponent<engine::Image>()->color = kButton;
            go.AddComponent<engine::Button>();
            // This label must stay the first child, so another child of the button has to be added
            // after it.
            content::ui::MakeLabel(&go, "Text", {kCentre, {0, 0}, {176, 40}}, "", 16, kWhite);
        });

    // Only templates that load are kept, so positions in mZombiePrefabs need not match those in
    // ZombieNames(). If the second of three names is absent, the third one's template lands at
    // index 1. The absent ones are counted and reported in a single log line.
    int missing = 0;
    for (const auto& name : TestUIDirector::ZombieNames()) {
        if (auto t = engine::Resources::Load<engine::ObjectTemplate>(kCreatureFolder + name))
            director->mZombiePrefabs.push_back(t);
        else
            ++missing;
    }
    if (missing)
        engine::Log::Info("test canvas: {} of the creature templates are not in this build", missing);
}

// Gives the item panel's inner buttons one size and colour; the position is an offset from the
// parent's centre.
engine::Button* PanelButton(engine::GameObject* parent, const std::string& name, engine::Vector2 at,
                            const std::string& label) {
    return content::ui::MakeButton(parent, name, {kCentre, at, {140, 44}}, label, kButton);
}

// The handler type is deduced, so any GUIForTest method that onClick accepts can be passed. The
// button is used without a test and must not be null.
template <typename Handler>
void OnPress(engine::Button* button, GUIForTest* panel, Handler handler) {
    button->onClick.Add(panel, handler);
}

// The item test panel, opened by its "items" button beside the cheat canvas's "test" button.
void BuildItemPanel(engine::GameObject* canvas) {
    // The panel has three stretched levels under one "Props" node. Level 2 and level 3 are
    // switched off one by one and Props last, so level 1 keeps its own active flag and is the
    // level that shows when Props alone is switched on.
    auto* root = engine::GameObject::Create("GUIForTest");
    auto* panel = root->AddComponent<GUIForTest>();
    auto* open =
        content::ui::MakeButton(canvas, "ItemsBtn", {kTopLeft, {110, 0}, {100, 30}}, "items", kButton);
    OnPress(open, panel, &GUIForTest::On_TestBtnPressed);

    auto* props =
        content::ui::MakeImage(canvas, "Props", {kCentre, {0, -10}, {720, 520}}, kPanel)->gameObject();
    panel->PropsObj = props;

    auto* level1 = content::ui::MakeStretched(props, "Level1");
    const char* kinds[] = {"Drug", "Food", "Weapon", "Armor", "Tool", "Staff"};
    // The index gives column i % 3 and row i / 3: "Tool" is i = 4, so it stands at x = 0, y = 60.
    // btnObjs keeps the order of kinds, and the bound of 6 has to follow the length of that array.
    for (int i = 0; i < 6; ++i)
        panel->btnObjs.emplace_back(
            PanelButton(level1, kinds[i], {-160.0f + 160.0f * (i % 3), 120.0f - 60.0f * (i / 3)}, kinds[i]));
    OnPress(PanelButton(level1, "SpecialBtn", {-80, -40}, "special"), panel,
            &GUIForTest::On_SpecialBtnPressed);
    OnPress(PanelButton(level1, "OtherBtn", {80, -40}, "other"), panel, &GUIForTest::OnOther_BtnPressed);
    OnPress(PanelButton(level1, "BackBtn", {0, -200}, "close"), panel, &GUIForTest::On_Level1_BackBtnPressed);
    panel->level1Obj = level1;

    auto* level2 = content::ui::MakeStretched(props, "Level2");
    panel->numberT =
        content::ui::MakeLabel(level2, "Number", {kTopLeft, {20, -10}, {120, 30}}, "", 20, kWhite);
    auto* view =
        content::ui::MakeImage(level2, "ScrollView", {kCentre, {0, 10}, {600, 350}}, {0, 0, 0, 0.3f});
    // No content is assigned to the scroll view here. The grid template below has the same 600 by
    // 350 size as this view.
    view->gameObject()->AddComponent<engine::ScrollRect>();
    panel->scrollviewObj = view->gameObject();
    OnPress(PanelButton(level2, "BackBtn", {0, -200}, "back"), panel, &GUIForTest::On_Level2_BackBtnPressed);
    level2->SetActive(false);
    panel->level2Obj = level2;

    auto* level3 = content::ui::MakeStretched(props, "Level3");
    OnPress(PanelButton(level3, "RefreshBtn", {0, 40}, "refresh"), panel,
            &GUIForTest::OnOther_RefreshBtnPressed);
    // Level 3 shares the back handler of level 2, so a change to that handler affects both levels.
    OnPress(PanelButton(level3, "BackBtn", {0, -200}, "back"), panel, &GUIForTest::On_Level2_BackBtnPressed);
    level3->SetActive(false);
    panel->level3Obj = level3;
    props->SetActive(false);

    // Two columns of cells, three rows shown before the grid grows.
    panel->gridPrefab = std::make_shared<engine::ObjectTemplate>("ItemGrid", [](engine::GameObject& go) {
        auto* rect = go.AddComponent<engine::RectTransform>();
        // Anchors and pivot at the top centre keep the upper edge in place, so added height
        // extends downwards.
        rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 1.0f};
        rect->sizeDelta = {600, 350};
        auto* layout = go.AddComponent<engine::GridLayoutGroup>();
        // Two columns take 290 + 10 + 290 = 590 of the 600 units. Three rows need 300 of the 350,
        // and a fourth would need 400.
        layout->cellSize = {290, 100};
        layout->spacing = {10, 0};
        layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        layout->constraintCount = 2;
    });
    panel->btnPrefab = std::make_shared<engine::ObjectTemplate>("ItemCell", [](engine::GameObject& go) {
        // The size equals the cellSize of the grid template above; change the two together.
        go.AddComponent<engine::RectTransform>()->sizeDelta = {290, 100};
        go.AddComponent<engine::Image>()->color = kButton;
        go.AddComponent<engine::Button>();
        go.AddComponent<GUITestBtnPrefab>();
        content::ui::MakeLabel(&go, "Text", {kCentre, {0, 0}, {280, 90}}, "", 20, kWhite);
    });
}

}  // namespace

// Both components sit on the button objects they serve and get those buttons through recordBtn.
// Without the main canvas neither button is made.
void BuildRecording() {
    auto* main = engine::GameObject::Find("Canvas-main");
    if (!main) return;
    auto* record =
        content::ui::MakeButton(main, "RecordBtn", {kTopLeft, {16, -240}, {56, 56}}, "REC", kButton);
    auto* recorder = record->gameObject()->AddComponent<UIRecordDirector>();
    recorder->recordBtn = record;
    auto* dot =
        content::ui::MakeImage(main, "RecordingImg", {kTopLeft, {80, -256}, {20, 20}}, {0.9f, 0.1f, 0.1f, 1});
    // The dot is an indicator only and takes no part in hit tests, so it cannot catch a press.
    dot->raycastTarget = false;
    recorder->recordingImg = dot->gameObject();
    record->onClick.Add(recorder, &UIRecordDirector::OnRecordingBtnPressed);

    auto* replay =
        content::ui::MakeButton(main, "ReplayBtn", {kTopLeft, {16, -304}, {56, 56}}, "Replay", kButton);
    auto* clips = replay->gameObject()->AddComponent<ClipwellManger>();
    clips->recordBtn = replay;
    auto* badge = content::ui::MakeImage(replay->gameObject(), "NewImg", {{1, 1}, {4, 4}, {16, 16}},
                                         {1.0f, 0.8f, 0.1f, 1});
    // The badge lies over the button's upper right corner; outside hit tests, it lets a press
    // there reach the button. It starts hidden, with the replay component holding the reference to
    // it.
    badge->raycastTarget = false;
    badge->gameObject()->SetActive(false);
    clips->newImg = badge->gameObject();
    replay->onClick.Add(clips, &ClipwellManger::OnLastRecordingBtnPressed);
}

void BuildDebugTools() {
    // The test comes before the first creation, so with the setting off this function adds no
    // object at all.
    if (!GameConfigurate::Test) return;
    BuildCheatCanvas();
    engine::GameObject::Create("GMOnGUI")->AddComponent<GMOnGUI>();

    auto* canvas = content::ui::MakeCanvas("Canvas-debug", 45);
    auto* info = canvas->AddComponent<ShowDebugInfo>();
    // Under the vital bars and the affliction and torch icons, clear of the HUD's numbers.
    auto* fps = content::ui::MakeLabel(canvas, "FpsText", {kTopLeft, {16, -240}, {80, 24}}, "", 18, kWhite);
    fps->raycastTarget = false;
    info->fpsT = fps;
    // The item panel shares this canvas with the frame-rate text, so hiding the canvas would hide
    // both.
    BuildItemPanel(canvas);
}

}  // namespace content::playerinfo
