/*
 * Builds the bag screen inside canvases that the HUD has already made, and fills the fields of a
 * `UIBagDirector` with the parts. The screen has three tabs, an area in the middle, worn equipment
 * on the left and item details on the right. The middle and detail areas hold one node per tab,
 * entered in the same order as the tabs. Taps go from buttons and toggles to the director through
 * handles. `BuildBagScreen` runs the steps and closes the canvas at the end.
 */
#include "content/scenes/playerinfo/BagScreen.h"

#include <array>
#include <string>

#include "content/UiBuild.h"
#include "data/LanguageSeting.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "inventory/BagItemPrefab.h"
#include "inventory/InventoryTextIds.h"
#include "inventory/UIBagDirector.h"
#include "ui/UIAudioManager.h"

namespace content::playerinfo {

using engine::Color;
using engine::GameObject;

namespace {

constexpr engine::Vector2 kTopLeft{0.0f, 1.0f}, kTop{0.5f, 1.0f}, kTopRight{1.0f, 1.0f};
constexpr engine::Vector2 kCentre{0.5f, 0.5f}, kBottom{0.5f, 0.0f};

const Color kPanel{0.08f, 0.08f, 0.1f, 0.92f};
const Color kButton{0.25f, 0.3f, 0.35f, 0.95f};
const Color kCover{0, 0, 0, 0.6f};
const Color kWhite{1, 1, 1, 1};

// Four rows of five cells of 100 units fill the designed grid; more rows grow it.
constexpr float kCellStep = 100.0f;

// Makes the three tabs from two arrays read in step: entry i of `names` belongs to entry i of
// `labels`, so both must be changed together. The tabs stand at -160, 0 and 160.
void BuildTabs(UIBagDirector& d, GameObject* canvas) {
    auto* tabs = content::ui::MakeNode(canvas, "Tabs", {kTop, {0, -12}, {480, 56}});
    auto* group = tabs->AddComponent<engine::ToggleGroup>();
    const std::array<const char*, 3> names = {"Toggle-item", "Toggle-resolve", "Toggle-handbood"};
    const std::array<int, 3> labels = {InventoryTextIds::kTabItems, InventoryTextIds::kDismantle,
                                       InventoryTextIds::kTabCrafting};
    float x = -160.0f;
    engine::Ref<UIBagDirector> director(&d);
    for (size_t i = 0; i < names.size(); ++i) {
        const char* name = names[i];
        auto* img = content::ui::MakeImage(tabs, name, {kCentre, {x, 0}, {150, 52}}, kButton);
        content::ui::MakeTextLabel(img->gameObject(), "Text", {kCentre, {0, 0}, {150, 52}}, labels[i], 20,
                                   kWhite)
            ->raycastTarget = false;
        auto* toggle = img->gameObject()->AddComponent<engine::Toggle>();
        // Compares pointers, not text. That is enough here because `name` was copied from the same
        // array, so just the first tab starts switched on.
        toggle->SetIsOnWithoutNotify(name == names[0]);
        toggle->SetGroup(group);
        engine::Ref<engine::Toggle> self(toggle);
        // The state is left out; the director gets the toggle and works out from it which tab
        // changed.
        toggle->onValueChanged.AddListener([director, self](bool) {
            if (director && self) director->OnToggleValueChanged(self);
        });
        x += 160.0f;
    }
}

// The three views lie at the same place and are not hidden here, so it is up to the director to
// show one at a time. `middleNodeObjs` holds them as items, resolve, handbook; that order matters
// wherever they are picked by index.
void BuildMiddle(UIBagDirector& d, GameObject* canvas) {
    auto* view = content::ui::MakeImage(canvas, "scrollview-bagItem", {kCentre, {0, -10}, {500, 400}},
                                        {0, 0, 0, 0.3f});
    auto* grid =
        content::ui::MakeNode(view->gameObject(), "BagGrid", {kTopLeft, {0, 0}, {500, 4 * kCellStep}});
    auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
    // A cell of 90 and a gap of 10 make the step of 100. Five columns take 5 + 5 * 90 + 4 * 10 =
    // 495 of the 500 units, which leaves 5 free on the right, like the padding on the left.
    layout->cellSize = {90, 90};
    layout->spacing = {kCellStep - 90, kCellStep - 90};
    layout->paddingLeft = 5;
    layout->paddingTop = 5;
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 5;
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = grid->GetComponent<engine::RectTransform>();
    // The bag scrolls up and down; its width is fixed by the five columns.
    scroll->horizontal = false;
    d.bagItemGrid = grid;
    d.bagItemScrollRect = scroll;
    d.middleNodeObjs.emplace_back(view->gameObject());
    for (const char* name : {"scrollview-resolve", "scrollview-handbookItem"})
        d.middleNodeObjs.emplace_back(
            content::ui::MakeImage(canvas, name, {kCentre, {0, -10}, {500, 400}}, {0, 0, 0, 0.3f})
                ->gameObject());
}

// Head, body, legs and the back on the left, the hand below them; slot 0 is not worn.
void BuildEquipment(UIBagDirector& d, GameObject* canvas) {
    auto* panel = content::ui::MakeImage(canvas, "node-equipment", {kTopLeft, {20, -90}, {260, 420}}, kPanel);
    d.equipmentNodeObj = panel->gameObject();
    // Offsets from the panel's centre, indexed by slot number: two columns at -60 and 60, rows 90
    // apart for markers of 80. A smaller `equipment_MAX` would not compile with these eight
    // entries, and a larger one would leave the extra slots at a default place.
    const std::array<engine::Vector2, UIBagDirector::equipment_MAX> at = {
        {{-60, 150}, {60, 150}, {-60, 60}, {60, 60}, {-60, -30}, {60, -30}, {-60, -120}, {60, -120}}};
    for (int i = 0; i < UIBagDirector::equipment_MAX; ++i) {
        auto* marker =
            content::ui::MakeImage(panel->gameObject(), "Slot" + std::to_string(i),
                                   {kCentre, at[static_cast<size_t>(i)], {80, 80}}, {1, 1, 1, 0.06f});
        d.spawns_equepment[static_cast<size_t>(i)] = marker->gameObject();
    }
}

// Builds the details of the chosen item. `introNodeObjs` follows the order of `middleNodeObjs`;
// the resolve and handbook nodes are made empty here.
void BuildIntro(UIBagDirector& d, GameObject* canvas) {
    auto* panel = content::ui::MakeImage(canvas, "node-intro", {kTopRight, {-20, -90}, {300, 420}}, kPanel);
    d.introNodeObj = panel->gameObject();
    GameObject* intro = panel->gameObject();

    auto* bagitem = content::ui::MakeNode(intro, "node-bagitem", {kTop, {0, 0}, {300, 320}});
    d.introBagItemNameT =
        content::ui::MakeLabel(bagitem, "NameText", {kTop, {0, -10}, {280, 30}}, "", 22, kWhite);
    auto* scroll = content::ui::MakeNode(bagitem, "IntroScroll", {kTop, {0, -48}, {280, 260}});
    // As high as its window, 260: the description takes the first 120, then come a gap of 10 and
    // 130 for the attributes. Longer texts need a taller content node before there is anything to
    // scroll.
    auto* content = content::ui::MakeNode(scroll, "Content", {kTopLeft, {0, 0}, {280, 260}});
    d.introBagItemT =
        content::ui::MakeLabel(content, "IntroText", {kTop, {0, 0}, {280, 120}}, "", 16, kWhite);
    d.colorAttributeT =
        content::ui::MakeLabel(content, "AttributeText", {kTop, {0, -130}, {280, 130}}, "", 16, kWhite);
    auto* rect = scroll->AddComponent<engine::ScrollRect>();
    rect->content = content->GetComponent<engine::RectTransform>();
    rect->horizontal = false;
    d.bagIntroScrollRect = rect;
    d.introNodeObjs.emplace_back(bagitem);
    for (const char* name : {"node-resolve", "node-handbookitem"})
        d.introNodeObjs.emplace_back(content::ui::MakeNode(intro, name, {kTop, {0, 0}, {300, 320}}));

    // The item buttons belong to the item tab; the other tabs put their own in the same place.
    engine::Ref<UIBagDirector> director(&d);
    // Made with an empty caption because the director keeps `useT` and can change the word. The
    // first caption is read from the language tables right here, so they must be loaded before
    // this runs. The button lies below its node, in the 420 - 320 = 100 units left in the panel.
    d.useBtn = content::ui::MakeButton(bagitem, "UseBtn", {kBottom, {-70, -80}, {120, 56}}, "", kButton);
    d.useT = d.useBtn->GetComponentInChildren<engine::Text>();
    d.useT->text = LanguageSeting::GetString(InventoryTextIds::kUse);
    d.mask_useBtn =
        content::ui::MakeImage(d.useBtn->gameObject(), "Mask", {kCentre, {0, 0}, {120, 56}}, kCover)
            ->gameObject();
    // The cover darkens the button but lets taps through, so it does not block the action by
    // itself. The same holds for the cover of the throw button.
    d.mask_useBtn->GetComponent<engine::Image>()->raycastTarget = false;
    d.mask_useBtn->SetActive(false);

    d.ThrowBtn = content::ui::MakeTextButton(bagitem, "ThrowBtn", {kBottom, {70, -80}, {120, 56}},
                                             InventoryTextIds::kThrow, kButton);
    d.ThrowBtn->onClick.AddListener([director] {
        if (director) director->OnThrowBtnPressed();
    });
    d.ThrowBtn_mask =
        content::ui::MakeImage(d.ThrowBtn->gameObject(), "Mask", {kCentre, {0, 0}, {120, 56}}, kCover)
            ->gameObject();
    d.ThrowBtn_mask->GetComponent<engine::Image>()->raycastTarget = false;
    d.ThrowBtn_mask->SetActive(false);
}

// These two hang on the canvas and not on a tab's node, so they stay in place whichever tab is
// open.
void BuildButtons(UIBagDirector& d, GameObject* canvas) {
    engine::Ref<UIBagDirector> director(&d);
    auto* edit = content::ui::MakeTextButton(canvas, "ShortEditBtn", {kBottom, {-418, 40}, {160, 56}},
                                             InventoryTextIds::kShortcuts, kButton);
    edit->onClick.AddListener([director] {
        if (director) director->OnShortCutEditBtnPressed();
    });
    d.ShortEditBtn = edit->gameObject();
    auto* close = content::ui::MakeTextButton(canvas, "CloseBtn", {kTopRight, {-16, -16}, {72, 72}},
                                              InventoryTextIds::kClose, kButton);
    close->onClick.AddListener([director] {
        if (director) director->OnBagbtnPressed();
    });
}

// The bar belongs to the HUD; this adds the layout that lines up its cells. With as many columns
// as there are shortcuts they stay in one row, 76 units apart. If the bar is missing,
// `shortCutGrid` stays unset and the rest of the screen is still built.
void BuildShortCutBar(UIBagDirector& d) {
    auto* bar = GameObject::Find("Canvas-shortcut/ShortCutBar");
    if (!bar) {
        engine::Log::Warning("BagScreen: the HUD has no shortcut bar");
        return;
    }
    auto* layout = bar->AddComponent<engine::GridLayoutGroup>();
    layout->cellSize = {72, 72};
    layout->spacing = {4, 0};
    layout->paddingLeft = 2;
    layout->paddingTop = 2;
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = UIBagDirector::shortCut_MAX;
    d.shortCutGrid = bar;
}

}  // namespace

// The director sits on an object of its own, so closing the bag canvas does not switch it off. Its
// toggle group is for the bag's items, separate from the group of the tabs, and allows that no
// item is chosen.
void BuildBagScreen() {
    auto* root = GameObject::Create("UIBagDirector");
    auto* d = root->AddComponent<UIBagDirector>();
    auto* group = root->AddComponent<engine::ToggleGroup>();
    group->allowSwitchOff = true;
    d->toggleGroup_bag = group;
    d->bagItemPrefab_empty =
        engine::Resources::Load<engine::ObjectTemplate>(BagItemPrefab::EmptyTemplatePath);
    GameObject::Create("UIAudioManager")->AddComponent<UIAudioManager>();

    // Done before the canvas is looked up, so the shortcut bar and the audio manager are there
    // even when the scene has no bag canvas.
    BuildShortCutBar(*d);
    auto* canvas = GameObject::Find("Canvas-bag");
    if (!canvas) {
        engine::Log::Warning("BagScreen: the HUD has no bag canvas");
        return;
    }
    // The backdrop is made before the other parts of the screen, so it is the first of the
    // children added here.
    content::ui::MakeStretched(canvas, "Backdrop")->AddComponent<engine::Image>()->color = kPanel;
    BuildTabs(*d, canvas);
    BuildMiddle(*d, canvas);
    BuildEquipment(*d, canvas);
    BuildIntro(*d, canvas);
    BuildButtons(*d, canvas);
    // Closed until the HUD opens it.
    canvas->SetActive(false);
}

}  // namespace content::playerinfo
