/*
 * Builds the NPC screen on the HUD and puts the NPCs into the world; the two jobs share no state,
 * and each gives up with a warning when its root object is missing. For the screen, one
 * UINPCDirector is created first and passed from builder to builder, and the page and button
 * builders fill its fields with the nodes they make. Clicks run the other way: tabs and page
 * buttons call the director through a Ref, while opening and closing the screen go through
 * UIGameDirector. In the world, the name of each child of "NPCPlaces" picks the template
 * instantiated there.
 */
#include "content/scenes/playerinfo/Npcs.h"

#include <string>

#include "content/UiBuild.h"
#include "content/templates/NpcTemplates.h"
#include "creatures/NPCStatusNode.h"
#include "creatures/NPCUI.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ToggleGroup.h"
#include "inventory/BagItemPrefab.h"
#include "inventory/InventoryTextIds.h"
#include "inventory/UINPCDirector.h"
#include "ui/UIGameDirector.h"

namespace content::playerinfo {

using engine::GameObject;

namespace {

constexpr engine::Vector2 kTopLeft{0.0f, 1.0f}, kTop{0.5f, 1.0f}, kTopRight{1.0f, 1.0f};
constexpr engine::Vector2 kCentre{0.5f, 0.5f}, kBottom{0.5f, 0.0f};
const engine::Color kPanel{0.08f, 0.08f, 0.1f, 0.92f};
const engine::Color kInner{0.0f, 0.0f, 0.0f, 0.3f};
const engine::Color kButton{0.25f, 0.3f, 0.35f, 0.95f};
const engine::Color kConfirm{0.2f, 0.55f, 0.3f, 0.95f};
const engine::Color kWhite{1, 1, 1, 1};

// Step from one cell to the next: 80 of cell plus a gap of 8. A panel for n columns is made n * 88
// + 8 wide; for four that is 360, of which padding, cells and gaps use 4 + 4 * 80 + 3 * 8 = 348.
constexpr float kCellStep = 88.0f;

// Returns an empty grid with a fixed column count, so more cells mean more rows, never a wider
// grid. The gap is derived from kCellStep, but the 80 subtracted there must stay equal to cellSize
// or the cells drift out of the panels sized with kCellStep.
engine::GameObject* CellGrid(GameObject* parent, const std::string& name, const content::ui::Place& place,
                             int columns) {
    auto* grid = content::ui::MakeNode(parent, name, place);
    auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
    layout->cellSize = {80, 80};
    layout->spacing = {kCellStep - 80, kCellStep - 80};
    layout->paddingLeft = 4;
    layout->paddingTop = 4;
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = columns;
    // Lets the group have no cell selected; otherwise the last chosen toggle could not be switched
    // off by clicking it again.
    grid->AddComponent<engine::ToggleGroup>()->allowSwitchOff = true;
    return grid;
}

// The text is given by id, not as a string. It takes no raycasts, so a title cannot catch clicks
// meant for what lies around it.
void Title(GameObject* parent, const std::string& name, const content::ui::Place& place, int textId) {
    content::ui::MakeTextLabel(parent, name, place, textId, 20, kWhite)->raycastTarget = false;
}

// Makes one NPC's page with its three labels still empty; the texts have to be set later through
// the returned component. The node is handed back inactive.
NPCStatusNode* StatusNode(GameObject* parent, const std::string& name) {
    auto* node = content::ui::MakeNode(parent, name, {kCentre, {0, 0}, {700, 420}});
    auto* status = node->AddComponent<NPCStatusNode>();
    status->nameT = content::ui::MakeLabel(node, "NameText", {kTop, {0, -10}, {660, 44}}, "", 34, kWhite);
    status->introT = content::ui::MakeLabel(node, "IntroText", {kTop, {0, -70}, {660, 110}}, "", 20,
                                            {0.85f, 0.85f, 0.8f, 1});
    status->StatusT =
        content::ui::MakeLabel(node, "StatusText", {kTop, {0, -200}, {400, 200}}, "", 26, kWhite);
    node->SetActive(false);
    return status;
}

// The three nodes take the same centred place, so showing two at once would print their texts over
// each other. As all three start inactive, the page shows just its background until one is
// switched on.
void BuildStatusPage(UINPCDirector& d, GameObject* canvas) {
    auto* page = content::ui::MakeImage(canvas, "node-status", {kCentre, {0, -30}, {760, 460}}, kInner);
    d.level1Obj = page->gameObject();
    d.engineerStatusNode = StatusNode(page->gameObject(), "Status-1001");
    d.docterStatusNode = StatusNode(page->gameObject(), "Status-1002");
    d.dressmakerStatusNode = StatusNode(page->gameObject(), "Status-1003");
}

// The list takes 425 and the intro panel 295 of the page's 730 width, which leaves 10 between
// them.
void BuildCraftPage(UINPCDirector& d, GameObject* trade) {
    auto* page = content::ui::MakeNode(trade, "node-handbook", {kTopRight, {-8, 0}, {730, 500}});
    d.handbookObj = page;
    auto* view = content::ui::MakeImage(page, "scrollview-handbook", {kTopLeft, {0, 0}, {425, 500}}, kInner);
    auto* grid = content::ui::MakeNode(view->gameObject(), "HandbookGrid", {kTopLeft, {0, 0}, {425, 500}});
    auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
    layout->cellSize = {200, 90};
    layout->spacing = {10, 10};
    layout->paddingLeft = 10;
    layout->paddingTop = 10;
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // Two columns need 10 + 200 + 10 + 200 = 420 of the 425 width. Five rows come to 10 + 5 * 90 +
    // 4 * 10 = 500, the full height of the view.
    layout->constraintCount = 2;
    grid->AddComponent<engine::ToggleGroup>()->allowSwitchOff = true;
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = grid->GetComponent<engine::RectTransform>();
    scroll->horizontal = false;
    d.handbookGrid = grid;

    auto* intro = content::ui::MakeImage(page, "node-intro", {kTopRight, {0, 0}, {295, 500}}, kInner);
    auto* rows = content::ui::MakeNode(intro->gameObject(), "IntroGrid", {kTop, {0, -10}, {280, 200}});
    auto* rowLayout = rows->AddComponent<engine::GridLayoutGroup>();
    rowLayout->cellSize = {280, 40};
    rowLayout->spacing = {0, 6};
    rowLayout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // One column makes a plain list. Four rows use 4 * 40 + 3 * 6 = 178 of the 200 height; a fifth
    // would need 224 and run towards the text below.
    rowLayout->constraintCount = 1;
    d.introGrid = rows;
    d.introT = content::ui::MakeLabel(intro->gameObject(), "IntroText", {kTop, {0, -230}, {265, 150}}, "", 16,
                                      kWhite);
    // The handler outlives this call, so it keeps a Ref instead of the parameter d and tests it at
    // each click; with a null Ref the click does nothing.
    engine::Ref<UINPCDirector> director(&d);
    content::ui::MakeTextButton(intro->gameObject(), "SynthesisBtn", {kBottom, {0, 20}, {160, 56}},
                                InventoryTextIds::kNpcMake, kConfirm)
        ->onClick.AddListener([director] {
            if (director) director->OnBtnClick_Systenesis();
        });
}

// Takes the same rectangle as the craft page, so the two are alternatives and must not be shown
// together. Both are left active here.
void BuildGivePage(UINPCDirector& d, GameObject* trade) {
    auto* page = content::ui::MakeNode(trade, "node-inventory", {kTopRight, {-8, 0}, {730, 500}});
    d.inventoryObj = page;
    auto* tray =
        content::ui::MakeImage(page, "node-tmp", {kTopLeft, {0, -10}, {4 * kCellStep + 8, 96}}, kInner);
    d.tmpBagGrid = CellGrid(tray->gameObject(), "TmpBagGrid", {kTopLeft, {0, 0}, {4 * kCellStep + 8, 96}}, 4);
    engine::Ref<UINPCDirector> director(&d);
    content::ui::MakeTextButton(page, "UpBtn", {kTopLeft, {4 * kCellStep + 40, -30}, {200, 56}},
                                InventoryTextIds::kNpcHandOver, kConfirm)
        ->onClick.AddListener([director] {
            if (director) director->OnUpBtnPressed();
        });
    // The height of 184 holds two rows: 4 + 2 * 80 + 8 = 172. With five columns that is ten cells
    // in view.
    auto* npcBag =
        content::ui::MakeImage(page, "node-npcBag", {kTopLeft, {0, -140}, {5 * kCellStep + 8, 184}}, kInner);
    d.npcBagGrid =
        CellGrid(npcBag->gameObject(), "NPCBagGrid", {kTopLeft, {0, 0}, {5 * kCellStep + 8, 184}}, 5);
    // Which grid is whose: the tray and the NPC's own bag look alike without their titles.
    Title(page, "TmpBagTitle", {kTopLeft, {0, 34}, {4 * kCellStep + 8, 30}}, InventoryTextIds::kNpcTray);
    // The offset is 32 above that of the bag panel (-108 against -140), which leaves room for the
    // title's height of 30. Move the two together.
    Title(page, "NPCBagTitle", {kTopLeft, {0, -108}, {5 * kCellStep + 8, 30}}, InventoryTextIds::kNpcBag);
}

// The craft and give pages are children of this node, so hiding it hides them along with the
// player's bag. The bag on the left uses 8 + 360 and the pages on the right 730 + 8, together 1106
// of the 1120 width.
void BuildTradePage(UINPCDirector& d, GameObject* canvas) {
    auto* trade = content::ui::MakeNode(canvas, "node-trade", {kCentre, {0, -40}, {1120, 500}});
    d.level2Obj = trade;
    auto* view = content::ui::MakeImage(trade, "scrollview-playerBag",
                                        {kTopLeft, {8, 0}, {4 * kCellStep + 8, 500}}, kInner);
    // The grid is the scrolled content and is far taller than its 500 high view: 25 * 88 = 2200,
    // enough for 25 rows or 100 cells. More cells than that would need a taller grid to be reached
    // by scrolling.
    auto* grid = CellGrid(view->gameObject(), "PlayerBagGrid",
                          {kTopLeft, {0, 0}, {4 * kCellStep + 8, 25 * kCellStep}}, 4);
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = grid->GetComponent<engine::RectTransform>();
    scroll->horizontal = false;
    d.playerBagGrid = grid;
    Title(trade, "PlayerBagTitle", {kTopLeft, {8, 34}, {4 * kCellStep + 8, 30}}, InventoryTextIds::kBag);
    BuildCraftPage(d, trade);
    BuildGivePage(d, trade);
}

void BuildTabs(UINPCDirector& d, GameObject* canvas) {
    engine::Ref<UINPCDirector> director(&d);
    content::ui::MakeTextButton(canvas, "HandbookBtn", {kTopLeft, {20, -16}, {160, 56}},
                                InventoryTextIds::kNpcCraft, kButton)
        ->onClick.AddListener([director] {
            if (director) director->OnBtnClick_Handbook();
        });
    content::ui::MakeTextButton(canvas, "InventoryBtn", {kTopLeft, {200, -16}, {160, 56}},
                                InventoryTextIds::kNpcGive, kButton)
        ->onClick.AddListener([director] {
            if (director) director->OnBtnClick_Inventory();
        });
    // Closing is a change of HUD view, so it bypasses the NPC director. The instance is looked up
    // at the click, so it need not exist yet while the button is built.
    content::ui::MakeTextButton(canvas, "CloseBtn", {kTopRight, {-16, -16}, {120, 56}},
                                InventoryTextIds::kClose, kButton)
        ->onClick.AddListener([] {
            if (UIGameDirector::mInstance) UIGameDirector::mInstance->ToMainView();
        });
}

// The button over the NPC's head on the main screen; it opens the NPC screen.
void BuildNPCButton(UINPCDirector& d) {
    // Without the main screen the director's NPCUINodeObj, NPCBtn and NPCNameT are not set here,
    // though the NPC screen itself is still built.
    auto* main = GameObject::Find("Canvas-main");
    if (!main) return;
    auto* node = content::ui::MakeNode(main, "NPCUINode", {kCentre, {0, 0}, {0, 0}});
    d.NPCUINodeObj = node;
    auto* button = content::ui::MakeTextButton(node, "NPCBtn", {kCentre, {0, 0}, {120, 48}},
                                               InventoryTextIds::kNpcTalk, kConfirm);
    button->gameObject()->AddComponent<NPCUI>();
    button->onClick.AddListener([] {
        if (UIGameDirector::mInstance) UIGameDirector::mInstance->ToNPCView();
    });
    d.NPCBtn = button;
    auto* name = content::ui::MakeLabel(button->gameObject(), "NameText", {kCentre, {0, 44}, {220, 32}}, "",
                                        22, kWhite);
    name->raycastTarget = false;
    d.NPCNameT = name;
    // Just the button, with its name label, is hidden; the node around it stays active, so
    // switching the button on is enough to show it.
    button->gameObject()->SetActive(false);
}

}  // namespace

void BuildNPCScreen() {
    auto* canvas = GameObject::Find("Canvas-npc");
    if (!canvas) {
        engine::Log::Warning("Npcs: the HUD has no NPC canvas");
        return;
    }
    // The director sits on an object of its own, outside the canvas, so hiding the canvas at the
    // end does not deactivate it.
    auto* d = GameObject::Create("UINPCDirector")->AddComponent<UINPCDirector>();
    d->bagitemPrefab_empty =
        engine::Resources::Load<engine::ObjectTemplate>(BagItemPrefab::EmptyTemplatePath);
    // Made before the tabs and pages, so it comes ahead of them among the canvas's children and
    // lies behind them when siblings are drawn in order.
    content::ui::MakeStretched(canvas, "Backdrop")->AddComponent<engine::Image>()->color = kPanel;
    BuildTabs(*d, canvas);
    BuildStatusPage(*d, canvas);
    BuildTradePage(*d, canvas);
    BuildNPCButton(*d);
    // Closed until the NPC button opens it.
    canvas->SetActive(false);
}

void BuildNPCs() {
    auto* places = GameObject::Find("NPCPlaces");
    if (!places) {
        engine::Log::Warning("Npcs: the world has no NPC places");
        return;
    }
    for (int i = 0; i < places->transform()->childCount(); ++i) {
        auto* spot = places->transform()->GetChild(i);
        auto tmpl =
            engine::Resources::Load<engine::ObjectTemplate>(NpcTemplatePath(spot->gameObject()->name));
        // A place whose name has no template is skipped with a warning; the remaining places are
        // still filled.
        if (!tmpl) {
            engine::Log::Warning("Npcs: no template of NPC {}", spot->gameObject()->name);
            continue;
        }
        // The new NPC is parented to its spot, not to "NPCPlaces", so the child count the loop
        // runs on does not grow.
        engine::Instantiate(*tmpl, spot->position(), spot->rotation(), spot);
    }
}

}  // namespace content::playerinfo
