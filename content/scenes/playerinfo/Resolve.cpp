/*
 * Fills the second middle node and second intro node of the bag screen with the dismantling view:
 * a scrolling grid of toggles, a column for the outputs and the dismantle button. The nodes are
 * taken from the UIBagDirector, so the bag screen must be built first. The new UIResolveDirector
 * receives both grids and handles the button's click.
 */
#include "content/scenes/playerinfo/Resolve.h"

#include "content/UiBuild.h"
#include "engine/Log.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ToggleGroup.h"
#include "inventory/InventoryTextIds.h"
#include "inventory/UIBagDirector.h"
#include "inventory/UIResolveDirector.h"

namespace content::playerinfo {

using engine::GameObject;

namespace {

constexpr engine::Vector2 kTopLeft{0.0f, 1.0f}, kTop{0.5f, 1.0f}, kBottom{0.5f, 0.0f};
const engine::Color kButton{0.25f, 0.3f, 0.35f, 0.95f};

}  // namespace

void BuildResolve() {
    // The bag canvas is closed by now, so its nodes come from the bag screen itself.
    auto* bagRoot = GameObject::Find("UIBagDirector");
    auto* bag = bagRoot ? bagRoot->GetComponent<UIBagDirector>() : nullptr;
    // Index 1 is used in both lists, so each needs at least two entries. Stopping here, before the
    // director is created, leaves no half-wired UIResolveDirector in the scene.
    if (!bag || bag->middleNodeObjs.size() < 2 || bag->introNodeObjs.size() < 2) {
        engine::Log::Warning("Resolve: the bag screen has no dismantling nodes");
        return;
    }
    GameObject* view = bag->middleNodeObjs[1].get();
    GameObject* intro = bag->introNodeObjs[1].get();
    auto* d = GameObject::Create("UIResolveDirector")->AddComponent<UIResolveDirector>();

    // Five cells a row; five rows fill the designed grid.
    auto* grid = content::ui::MakeNode(view, "ResolveGrid", {kTopLeft, {0, -15}, {500, 500}});
    auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
    // A full row takes 5 + 5 * 90 + 4 * 10 = 495 of the 500 units of width.
    layout->cellSize = {90, 90};
    layout->spacing = {10, 10};
    layout->paddingLeft = 5;
    layout->paddingTop = 5;
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 5;
    // Lets the player deselect the chosen item, so the grid may have nothing selected.
    grid->AddComponent<engine::ToggleGroup>()->allowSwitchOff = true;
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = grid->GetComponent<engine::RectTransform>();
    scroll->horizontal = false;
    d->resolveGrid = grid;

    auto* rows = content::ui::MakeNode(intro, "Outputs", {kTop, {0, -20}, {280, 280}});
    auto* rowLayout = rows->AddComponent<engine::GridLayoutGroup>();
    // Cells as wide as the node make one column. Six rows take 6 * 40 + 5 * 6 = 270 of its 280
    // units of height.
    rowLayout->cellSize = {280, 40};
    rowLayout->spacing = {0, 6};
    rowLayout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    rowLayout->constraintCount = 1;
    d->introGrid = rows;

    // The listener lives with the button, so it holds the director in a Ref and tests it on each
    // press.
    engine::Ref<UIResolveDirector> director(d);
    auto* btn = content::ui::MakeTextButton(intro, "ResolveBtn", {kBottom, {0, -80}, {160, 56}},
                                            InventoryTextIds::kDismantle, kButton);
    btn->onClick.AddListener([director] {
        if (director) director->OnResolveBtnPressed();
    });
}

}  // namespace content::playerinfo
