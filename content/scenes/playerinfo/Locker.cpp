/*
 * Fills the HUD's locker canvas with two scrolling item grids side by side, the bag on the left
 * and the locker on the right, and gives them to a new UILockerDirector. The canvas must exist
 * already, so this runs after BuildHud. Only the empty frames are made here; the director holds
 * the grids and the template of an empty cell. The canvas is hidden at the end, once everything is
 * in place.
 */
#include "content/scenes/playerinfo/Locker.h"

#include <string>

#include "content/UiBuild.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ToggleGroup.h"
#include "inventory/BagItemPrefab.h"
#include "inventory/InventoryTextIds.h"
#include "inventory/UILockerDirector.h"

namespace content::playerinfo {

using engine::GameObject;

namespace {

constexpr engine::Vector2 kTopLeft{0.0f, 1.0f}, kTop{0.5f, 1.0f}, kTopRight{1.0f, 1.0f};
constexpr engine::Vector2 kCentre{0.5f, 0.5f};
const engine::Color kPanel{0.08f, 0.08f, 0.1f, 0.92f};
const engine::Color kButton{0.25f, 0.3f, 0.35f, 0.95f};
const engine::Color kWhite{1, 1, 1, 1};

// Five cells of 100 units a row; the bag grid's five designed rows grow with a bigger bag, the
// locker's 42 cells scroll in their view.
GameObject* MakeGrid(GameObject* canvas, const char* view, float x, int title, float rows) {
    // With centres at -280 and 280 and a width of 520, the two views cover -540 to -20 and 20 to
    // 540.
    auto* panel = content::ui::MakeImage(canvas, view, {kCentre, {x, -40}, {520, 480}}, {0, 0, 0, 0.3f});
    // Over the view, which shows only what lies inside it.
    content::ui::MakeTextLabel(canvas, std::string(view) + "Title", {kCentre, {x, 245}, {300, 36}}, title, 24,
                               kWhite);
    // Sized by rows of 100: the bag's 5 rows give 500 and the locker's 9 give 900, since 42 cells
    // at five a row need 9 rows. Both are taller than the 480 unit view, so they scroll. Across, 5
    // + 5 * 90 + 4 * 10 = 495 fits in 500.
    auto* grid = content::ui::MakeNode(panel->gameObject(), "Grid", {kTopLeft, {10, 0}, {500, 100 * rows}});
    auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
    layout->cellSize = {90, 90};
    layout->spacing = {10, 10};
    layout->paddingLeft = 5;
    layout->paddingTop = 5;
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 5;
    // Lets the selected cell be switched off again, so a grid can have no selection at all.
    grid->AddComponent<engine::ToggleGroup>()->allowSwitchOff = true;
    auto* scroll = panel->gameObject()->AddComponent<engine::ScrollRect>();
    // The scroll sits on the fixed panel and moves the grid, the object returned to the caller.
    scroll->content = grid->GetComponent<engine::RectTransform>();
    scroll->horizontal = false;
    return grid;
}

}  // namespace

void BuildLocker() {
    // Created before the canvas check, so the director exists even when the screen cannot be
    // built; its canvas and grids then stay unset.
    auto* d = GameObject::Create("UILockerDirector")->AddComponent<UILockerDirector>();
    d->bagitemPrefab_empty =
        engine::Resources::Load<engine::ObjectTemplate>(BagItemPrefab::EmptyTemplatePath);
    auto* canvas = GameObject::Find("Canvas-locker");
    if (!canvas) {
        engine::Log::Warning("Locker: the HUD has no locker canvas");
        return;
    }
    d->Canvas_locker = canvas;
    // The first child of the canvas, so it lies behind both views and the close button.
    content::ui::MakeStretched(canvas, "Backdrop")->AddComponent<engine::Image>()->color = kPanel;
    d->bagitemGrid = MakeGrid(canvas, "BagView", -280, InventoryTextIds::kBag, 5);
    d->lockeritemGrid = MakeGrid(canvas, "LockerView", 280, InventoryTextIds::kLocker, 9);

    // Checked on each tap, as the button's closure may outlast the director.
    engine::Ref<UILockerDirector> director(d);
    auto* close = content::ui::MakeTextButton(canvas, "CloseBtn", {kTopRight, {-16, -16}, {100, 56}},
                                              InventoryTextIds::kClose, kButton);
    close->onClick.AddListener([director] {
        if (director) director->Exit();
    });
    // Closed until a locker opens it.
    canvas->SetActive(false);
}

}  // namespace content::playerinfo
