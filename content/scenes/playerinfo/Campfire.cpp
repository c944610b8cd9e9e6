/*
 * Fills the HUD's existing "Canvas-campfire" with a backdrop, a toggle grid and an intro panel,
 * then hands the grid, its toggle group and the two empty labels to a new UICampfireDirector. The
 * cook button calls back into that director, while the close button goes through UIGameDirector to
 * the main view. The canvas must exist before the call and is left inactive at the end.
 */
#include "content/scenes/playerinfo/Campfire.h"

#include "content/UiBuild.h"
#include "engine/Log.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ToggleGroup.h"
#include "inventory/InventoryTextIds.h"
#include "inventory/UICampfireDirector.h"
#include "ui/UIGameDirector.h"

namespace content::playerinfo {

using engine::GameObject;

namespace {

constexpr engine::Vector2 kCentre{0.5f, 0.5f}, kTopRight{1.0f, 1.0f}, kBottom{0.5f, 0.0f};
const engine::Color kPanel{0.08f, 0.08f, 0.1f, 0.92f};
const engine::Color kButton{0.25f, 0.3f, 0.35f, 0.95f};
const engine::Color kWhite{1, 1, 1, 1};

}  // namespace

void BuildCampfire() {
    auto* canvas = GameObject::Find("Canvas-campfire");
    if (!canvas) {
        engine::Log::Warning("Campfire: the HUD has no campfire canvas");
        return;
    }
    // The director gets an object of its own, so switching the canvas off below does not switch
    // the director off with it.
    auto* root = GameObject::Create("UICampfireDirector");
    auto* d = root->AddComponent<UICampfireDirector>();
    content::ui::MakeStretched(canvas, "Backdrop")->AddComponent<engine::Image>()->color = kPanel;

    auto* grid = content::ui::MakeNode(canvas, "CampfireGrid", {kCentre, {-150, 0}, {400, 300}});
    auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
    // Four columns take 4 * 90 + 3 * 10 = 390 of the node's 400 units, and three rows take 290 of
    // its 300.
    layout->cellSize = {90, 90};
    layout->spacing = {10, 10};
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 4;
    auto* group = grid->AddComponent<engine::ToggleGroup>();
    group->allowSwitchOff = true;
    d->campfireGrid = grid;
    d->toggleGroup_campfire = group;

    auto* intro = content::ui::MakeImage(canvas, "node-intro", {kCentre, {250, 0}, {300, 360}}, kPanel);
    d->nameT = content::ui::MakeLabel(intro->gameObject(), "NameText", {kCentre, {0, 140}, {280, 30}}, "", 22,
                                      kWhite);
    d->introT = content::ui::MakeLabel(intro->gameObject(), "IntroText", {kCentre, {0, 20}, {280, 180}}, "",
                                       16, kWhite);

    // The handler keeps its own copy of this reference and tests it on each press, so a press
    // without a live director does nothing.
    engine::Ref<UICampfireDirector> director(d);
    auto* cook = content::ui::MakeTextButton(intro->gameObject(), "CombinationBtn",
                                             {kBottom, {0, 20}, {160, 56}}, InventoryTextIds::kCook, kButton);
    cook->onClick.AddListener([director] {
        if (director) director->OnCombinationBtnPressed();
    });
    auto* close = content::ui::MakeTextButton(canvas, "CloseBtn", {kTopRight, {-16, -16}, {72, 72}},
                                              InventoryTextIds::kClose, kButton);
    close->onClick.AddListener([] {
        // The instance is looked up at the press, not at build time, so this button does not
        // depend on the HUD director being set yet.
        if (UIGameDirector::mInstance) UIGameDirector::mInstance->ToMainView();
    });
    // Closed until a burning campfire opens it.
    canvas->SetActive(false);
}

}  // namespace content::playerinfo
