/*
 * Builds the handbook page inside nodes that the bag screen owns, taking the third entry of its
 * middle and intro node lists. The first receives a scrolling toggle grid, the second a name
 * label, two intro columns and the craft button. A new UIHandbookDirector holds the grid, label
 * and columns, and the craft button calls back into it. The bag screen must therefore be built
 * first.
 */
#include "content/scenes/playerinfo/Handbook.h"

#include "content/UiBuild.h"
#include "engine/Log.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ToggleGroup.h"
#include "inventory/InventoryTextIds.h"
#include "inventory/UIBagDirector.h"
#include "inventory/UIHandbookDirector.h"

namespace content::playerinfo {

using engine::GameObject;

namespace {

constexpr engine::Vector2 kTopLeft{0.0f, 1.0f}, kTop{0.5f, 1.0f}, kBottom{0.5f, 0.0f};
const engine::Color kButton{0.25f, 0.3f, 0.35f, 0.95f};
const engine::Color kWhite{1, 1, 1, 1};

// Stacks children in a single column as wide as the 280-unit intro nodes. Rows are 46 apart, so
// five take 224 of a node's 260 units and a sixth would pass its end.
void BuildLayout(GameObject* holder) {
    auto* layout = holder->AddComponent<engine::GridLayoutGroup>();
    layout->cellSize = {280, 40};
    layout->spacing = {0, 6};
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 1;
}

}  // namespace

void BuildHandbook() {
    // The bag canvas is closed by now, so its nodes come from the bag screen itself.
    auto* bagRoot = GameObject::Find("UIBagDirector");
    auto* bag = bagRoot ? bagRoot->GetComponent<UIBagDirector>() : nullptr;
    // Index 2 is read from both lists below, so each needs at least three entries. The check comes
    // before the director is created, so a failed build leaves none behind. It covers only the
    // lengths; the entries themselves must be set.
    if (!bag || bag->middleNodeObjs.size() < 3 || bag->introNodeObjs.size() < 3) {
        engine::Log::Warning("Handbook: the bag screen has no handbook nodes");
        return;
    }
    GameObject* view = bag->middleNodeObjs[2].get();
    GameObject* intro = bag->introNodeObjs[2].get();
    auto* d = GameObject::Create("UIHandbookDirector")->AddComponent<UIHandbookDirector>();

    // Two cells a row; four rows fill the designed grid.
    auto* grid = content::ui::MakeNode(view, "HandbookGrid", {kTopLeft, {0, -15}, {500, 400}});
    auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
    // Across, 20 + 220 + 20 + 220 = 480 of 500 units are used; down, 5 + 4 * 90 + 3 * 10 = 395 of
    // 400.
    layout->cellSize = {220, 90};
    layout->spacing = {20, 10};
    layout->paddingLeft = 20;
    layout->paddingTop = 5;
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 2;
    grid->AddComponent<engine::ToggleGroup>()->allowSwitchOff = true;
    // The view scrolls and the grid is what moves, so the ScrollRect sits on the parent and points
    // to the grid's rectangle. Sideways scrolling is off.
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = grid->GetComponent<engine::RectTransform>();
    scroll->horizontal = false;
    d->handbookGrid = grid;

    d->nameT = content::ui::MakeLabel(intro, "NameText", {kTop, {0, -10}, {280, 30}}, "", 22, kWhite);
    // Both columns take the same rectangle and are left active here, so entries shown in both at
    // once would overlap.
    d->introNode_one = content::ui::MakeNode(intro, "Intro-one", {kTop, {0, -50}, {280, 260}});
    d->introNode_plus = content::ui::MakeNode(intro, "Intro-plus", {kTop, {0, -50}, {280, 260}});
    BuildLayout(d->introNode_one.get());
    BuildLayout(d->introNode_plus.get());

    engine::Ref<UIHandbookDirector> director(d);
    // The negative offset puts the button wholly below the intro node's lower edge: it is 56 high
    // and placed at -80, so at least 24 units stay between them.
    auto* craft = content::ui::MakeTextButton(intro, "SynthesisBtn", {kBottom, {0, -80}, {160, 56}},
                                              InventoryTextIds::kMake, kButton);
    craft->onClick.AddListener([director] {
        if (director) director->OnSynthesisPressed();
    });
}

}  // namespace content::playerinfo
