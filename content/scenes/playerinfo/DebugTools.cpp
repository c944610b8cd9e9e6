#include "content/scenes/playerinfo/DebugTools.h"

#include <memory>
#include <string>

#include "content/UiBuild.h"
#include "data/GameConfigurate.h"
#include "debug/GMOnGUI.h"
#include "debug/ShowDebugInfo.h"
#include "debug/TestUIDirector.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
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

void BuildCheatCanvas() {
    auto* root = engine::GameObject::Create("TestUIDirector");
    auto* director = root->AddComponent<TestUIDirector>();

    auto* canvas = content::ui::MakeCanvas("Canvas-test", 50);
    content::ui::MakeImage(canvas, "Panel", {kCentre, {0, -10}, {1000, 520}}, kPanel);
    auto* grid = content::ui::MakeNode(canvas, "Grid", {kCentre, {0, 20}, {960, 420}});
    auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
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
            content::ui::MakeLabel(&go, "Text", {kCentre, {0, 0}, {176, 40}}, "", 16, kWhite);
        });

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

}  // namespace

void BuildRecording() {
    auto* main = engine::GameObject::Find("Canvas-main");
    if (!main) return;
    auto* record =
        content::ui::MakeButton(main, "RecordBtn", {kTopLeft, {16, -240}, {56, 56}}, "REC", kButton);
    auto* recorder = record->gameObject()->AddComponent<UIRecordDirector>();
    recorder->recordBtn = record;
    auto* dot =
        content::ui::MakeImage(main, "RecordingImg", {kTopLeft, {80, -256}, {20, 20}}, {0.9f, 0.1f, 0.1f, 1});
    dot->raycastTarget = false;
    recorder->recordingImg = dot->gameObject();
    record->onClick.Add(recorder, &UIRecordDirector::OnRecordingBtnPressed);

    auto* replay =
        content::ui::MakeButton(main, "ReplayBtn", {kTopLeft, {16, -304}, {56, 56}}, "Replay", kButton);
    auto* clips = replay->gameObject()->AddComponent<ClipwellManger>();
    clips->recordBtn = replay;
    auto* badge = content::ui::MakeImage(replay->gameObject(), "NewImg", {{1, 1}, {4, 4}, {16, 16}},
                                         {1.0f, 0.8f, 0.1f, 1});
    badge->raycastTarget = false;
    badge->gameObject()->SetActive(false);
    clips->newImg = badge->gameObject();
    replay->onClick.Add(clips, &ClipwellManger::OnLastRecordingBtnPressed);
}

void BuildDebugTools() {
    if (!GameConfigurate::Test) return;
    BuildCheatCanvas();
    engine::GameObject::Create("GMOnGUI")->AddComponent<GMOnGUI>();

    auto* canvas = content::ui::MakeCanvas("Canvas-debug", 45);
    auto* info = canvas->AddComponent<ShowDebugInfo>();
    auto* fps = content::ui::MakeLabel(canvas, "FpsText", {kTopLeft, {110, -4}, {80, 24}}, "", 18, kWhite);
    fps->raycastTarget = false;
    info->fpsT = fps;
}

}  // namespace content::playerinfo
