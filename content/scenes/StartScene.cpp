/*
 * Builds the start menu: a backdrop with walking figures, the menu's screens and its dialogs. The
 * data objects come first, then the backdrop, then the UI. `BuildStartUI` puts two directors on
 * one root, and the builders it calls fill the directors' fields with the widgets they create and
 * bind buttons to the directors' methods. The finished UI is hidden as a whole and handed to
 * `GameLogicManager`. `RegisterStartScene` must run before the scene is built, because it
 * registers the row templates that `BuildStartUI` loads by path.
 */
#include "content/scenes/StartScene.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "content/UiBuild.h"
#include "content/scenes/Settings.h"
#include "creatures/LobbyAI.h"
#include "data/TmpData.h"
#include "data/UserDataControl.h"
#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/GameFilePrefab.h"
#include "ui/GameLogicManager.h"
#include "ui/LoadingText.h"
#include "ui/UIAudioManager.h"
#include "ui/UICompatibility.h"
#include "ui/UIEdgeExit.h"
#include "ui/UIFXLoadingImg.h"
#include "ui/UIIapItem.h"
#include "ui/UIInfoDirector.h"
#include "ui/UIStartDirector.h"
#include "ui/UIStoreDirector.h"

namespace content {

using content::ui::Place;
using engine::Color;
using engine::GameObject;

namespace {

// Anchors as fractions of the parent, with y growing upwards: a top anchor has y = 1. Offsets that
// go inwards are therefore negative from the top or the right, and positive from the bottom or the
// left.
constexpr engine::Vector2 kTopLeft{0.0f, 1.0f}, kTop{0.5f, 1.0f}, kTopRight{1.0f, 1.0f};
constexpr engine::Vector2 kCentre{0.5f, 0.5f}, kBottom{0.5f, 0.0f}, kBottomRight{1.0f, 0.0f};
constexpr engine::Vector2 kLeft{0.0f, 0.5f};

const Color kBackdrop{0.06f, 0.07f, 0.06f, 1.0f};
// Dialogs are nearly opaque, so the screen under them does not read through their text.
const Color kPanel{0.08f, 0.08f, 0.1f, 0.97f};
const Color kButton{0.25f, 0.3f, 0.35f, 0.95f};
const Color kConfirm{0.2f, 0.55f, 0.3f, 0.95f};
const Color kDanger{0.6f, 0.2f, 0.2f, 0.95f};
const Color kWhite{1, 1, 1, 1};
const Color kGold{1.0f, 0.85f, 0.2f, 1.0f};

constexpr const char* kRowPath = "Prefabs/UI/GameFile/GameFilePrefab";
constexpr const char* kEmptyRowPath = "Prefabs/UI/GameFile/GameFilePrefab_empty";
constexpr engine::Vector2 kRowSize{700.0f, 130.0f};
// Three rows of 130 with 10 between them: each further row adds 140.
constexpr engine::Vector2 kGridSize{700.0f, 420.0f};

// A one-colour picture: the pack rows' selection marks.
std::shared_ptr<engine::Sprite> Swatch(const std::string& name, const Color& color) {
    // A single pixel is enough, as the image stretches it. The cast cuts off decimals, so adding
    // 0.5 rounds to the nearest byte: 0.85 gives 217.25 and becomes 217, and 1.0 gives 255.5 and
    // becomes 255. Channels must stay within 0 to 1, or the result does not fit a byte.
    auto texture = std::make_shared<engine::Texture2D>(name, 1, 1);
    for (float channel : {color.r, color.g, color.b, color.a})
        texture->pixels.push_back(static_cast<uint8_t>(channel * 255.0f + 0.5f));
    return std::make_shared<engine::Sprite>(name, texture);
}

// Returns the object it was given, so that hiding can be part of an assignment or a return.
GameObject* Hidden(GameObject* go) {
    go->SetActive(false);
    return go;
}

// Binds a button to a director action with the click sound; the director is held by handle,
// never by pointer.
template <typename T, typename Fn>
void OnClick(engine::Button* button, T* director, Fn fn) {
    // Works for both directors, since the type comes from the argument. The audio manager is
    // looked up at the click and not here, so it may be missing or created later; the click is
    // then silent but still acts.
    engine::Ref<T> self(director);
    button->onClick.AddListener([self, fn] {
        if (auto* audio = UIAudioManager::mInstance) audio->Audio_UIButton();
        if (self) fn(*self);
    });
}

engine::Text* RowLabel(GameObject* row, const char* name, const Place& place, int size) {
    return content::ui::MakeLabel(row, name, place, "", size, kWhite);
}

// Runs on a fresh root whenever a row is made from one of the two templates. Both kinds get the
// background, the toggle, the `GameFilePrefab` and the selection mark. An empty row stops after
// its caption, which leaves the name, time and day labels and `GrayMask` unset; code that fills
// rows must not touch them there.
void BuildRow(GameObject& root, bool filled) {
    auto* rt = root.AddComponent<engine::RectTransform>();
    rt->sizeDelta = kRowSize;
    root.AddComponent<engine::Image>()->color = {0.18f, 0.2f, 0.22f, 0.95f};
    // Sets the state without raising the change event, so a new row does not report a selection.
    root.AddComponent<engine::Toggle>()->SetIsOnWithoutNotify(false);
    auto* row = root.AddComponent<GameFilePrefab>();
    auto* mark = content::ui::MakeImage(&root, "Status", {kLeft, {8, 0}, {12, 110}}, kGold);
    // The mark lies on top of the row; with raycasts off, a tap on it reaches the row's toggle.
    mark->raycastTarget = false;
    row->statusImg = mark;
    if (!filled) {
        content::ui::MakeTextLabel(&root, "Empty", {kCentre, {0, 0}, {600, 40}}, 21024, 26,
                                   {0.7f, 0.7f, 0.7f, 1});
        return;
    }
    row->nameT = RowLabel(&root, "Name", {kTopLeft, {30, -12}, {420, 40}}, 28);
    row->startTimeT = RowLabel(&root, "StartTime", {kTopLeft, {30, -70}, {300, 40}}, 20);
    content::ui::MakeTextLabel(&root, "DaysLabel", {kTopRight, {-130, -12}, {100, 40}}, 21016, 20, kWhite);
    row->surivalDayT = RowLabel(&root, "Days", {kTopRight, {-20, -12}, {100, 40}}, 28);
    row->systemTimeT = RowLabel(&root, "SystemTime", {kTopRight, {-20, -70}, {200, 40}}, 20);
    // The mask has the size of the row, so it too lets taps through. It starts hidden, and the row
    // keeps it to show later.
    auto* grey =
        content::ui::MakeImage(&root, "GrayMask", {kCentre, {0, 0}, kRowSize}, {0.3f, 0.3f, 0.3f, 0.6f});
    grey->raycastTarget = false;
    grey->gameObject()->SetActive(false);
    row->GrayMask = grey;
}

// A dialog: a dimmed tap-outside area under a panel with a text.
GameObject* Dialog(GameObject* tips, const char* name, engine::Ref<engine::Text>& text) {
    // Makes the frame shared by the four dialogs and returns it hidden. The text label comes back
    // through `text`. `BuildDialogs` finds the children `Panel` and `Edge` by these names, so
    // renaming one here would make those lookups fail.
    auto* dialog = content::ui::MakeStretched(tips, name);
    // Covers the full 1136 x 640 layout, so a tap beside the panel lands here and goes to
    // `UIEdgeExit`.
    auto* edge = content::ui::MakeImage(dialog, "Edge", {kCentre, {0, 0}, {1136, 640}}, {0, 0, 0, 0.5f});
    edge->gameObject()->AddComponent<UIEdgeExit>()->type = UIEdgeExitType::start;
    auto* panel =
        content::ui::MakeImage(dialog, "Panel", {kCentre, {0, 0}, {640, 300}}, kPanel)->gameObject();
    text = content::ui::MakeLabel(panel, "Text", {kTop, {0, -20}, {600, 180}}, "", 22, kWhite);
    return Hidden(dialog);
}

// The dialogs hang under a node of their own that is not entered in `allCanvas`. Hiding the
// screens in `BuildStartUI` therefore does not involve them; `Dialog` has already hidden them one
// by one.
void BuildDialogs(UIStartDirector& d, GameObject* root) {
    auto* tips = content::ui::MakeStretched(root, "Tips");
    d.tips_generalTextObj = Dialog(tips, "TipsText", d.tips_generalTextT);

    d.tips_generalButtonObj = Dialog(tips, "TipsButton", d.tips_generalButtonT);
    // The confirm buttons of the dialogs are stored on the director with no action bound here,
    // unlike the screen buttons, which go through `OnClick`.
    d.tips_generalButtonBtn =
        content::ui::MakeTextButton(d.tips_generalButtonObj->transform()->Find("Panel")->gameObject(),
                                    "SureBtn", {kBottom, {0, 20}, {180, 60}}, 21014, kConfirm);

    d.tips_generalDoubleButtonObj = Dialog(tips, "TipsDoubleButton", d.tips_generalDoubleButtonT);
    auto* panel = d.tips_generalDoubleButtonObj->transform()->Find("Panel")->gameObject();
    d.tips_generalDoubleButtonBtn_yes =
        content::ui::MakeTextButton(panel, "YesBtn", {kBottom, {-110, 20}, {180, 60}}, 21012, kConfirm);
    d.tips_generalDoubleButtonBtn_no =
        content::ui::MakeTextButton(panel, "NoBtn", {kBottom, {110, 20}, {180, 60}}, 21013, kButton);

    d.tips_generalLoadingObj = Dialog(tips, "TipsLoading", d.tips_generalLoadingT);
    auto* spinner = content::ui::MakeImage(d.tips_generalLoadingObj->transform()->Find("Panel")->gameObject(),
                                           "Spinner", {kBottom, {0, 40}, {60, 60}}, kGold);
    spinner->raycastTarget = false;
    spinner->gameObject()->AddComponent<UIFXLoadingImg>();
    // The spinner's parent is the dialog's panel, so the dots become its neighbour and do not turn
    // with it. The spinner reaches from -30 to 30 across, and the dots, 100 wide around 80, begin
    // at 30.
    auto* dots = content::ui::MakeLabel(spinner->transform()->parent()->gameObject(), "Dots",
                                        {kBottom, {80, 40}, {100, 60}}, "", 26, kWhite);
    dots->gameObject()->AddComponent<LoadingText>();
    // A purchase under way cannot be tapped away.
    d.tips_generalLoadingObj->transform()->Find("Edge")->gameObject()->GetComponent<UIEdgeExit>()->type =
        UIEdgeExitType::none;
}

// The buttons come from tables, so a new entry needs a name, a text id, a place and a director
// method. The four main buttons are 64 high and 80 apart, which leaves gaps of 16.
void BuildMain(UIStartDirector& d, GameObject* root) {
    auto* main = content::ui::MakeStretched(root, "Canvas-main");
    content::ui::MakeImage(main, "Backdrop", {kCentre, {0, 0}, {1136, 640}}, {0, 0, 0, 0.35f})
        ->raycastTarget = false;
    content::ui::MakeTextLabel(main, "Title", {kTop, {0, -40}, {600, 90}}, 21027, 64,
                               {0.85f, 0.2f, 0.15f, 1});
    struct Entry {
        const char* name;
        int text;
        float y;
        void (UIStartDirector::*action)();
    };
    const Entry entries[] = {
        {"NewGameBtn", 21001, 90, &UIStartDirector::OnNewGameBtnPressed},
        {"FileBtn", 21002, 10, &UIStartDirector::ToFile},
        {"SettingBtn", 21003, -70, &UIStartDirector::ToSetting},
        {"ShopBtn", 21004, -150, &UIStartDirector::ToShop},
    };
    for (const auto& e : entries) {
        auto* button =
            content::ui::MakeTextButton(main, e.name, {kCentre, {0, e.y}, {300, 64}}, e.text, kButton);
        // The method pointer is copied into the callback, because `entries` is a local array that
        // is gone by the time of a click.
        OnClick(button, &d, [action = e.action](UIStartDirector& s) { (s.*action)(); });
    }
    // These entries leave `y` at 0 and it is not read: the links stand in one row along the bottom
    // edge.
    const Entry links[] = {
        {"HomePageBtn", 21018, 0, &UIStartDirector::FacebookBtnPressed},
        {"NewsBtn", 21019, 0, &UIStartDirector::TwitterBtnPressed},
        {"MailBtn", 21020, 0, &UIStartDirector::MailBtnPressed},
    };
    // The row grows leftwards from the right edge. Buttons are 140 wide and the step is 160, so
    // the offsets are -20, -180 and -340 with gaps of 20.
    float x = -20.0f;
    for (const auto& e : links) {
        auto* button =
            content::ui::MakeTextButton(main, e.name, {kBottomRight, {x, 20}, {140, 50}}, e.text, kButton);
        OnClick(button, &d, [action = e.action](UIStartDirector& s) { (s.*action)(); });
        x -= 160.0f;
    }
    // Puts the screen in the list that `BuildStartUI` hides at the end. The order of the list
    // follows the order of the builder calls: main, file, setting, shop.
    d.allCanvas.emplace_back(main);
}

// Makes one scrolling list of game files and returns its outer node. The grid that takes the rows
// and the counter label come back through the reference parameters, so the active and the history
// list share this code but fill different director fields.
GameObject* BuildList(GameObject* file, const char* name, engine::Ref<engine::GameObject>& grid,
                      engine::Ref<engine::Text>& counter) {
    auto* node = content::ui::MakeNode(file, name, {kTop, {0, -110}, {720, 430}});
    // At 430 the view is 10 higher than the grid of three rows, so three rows fit without
    // scrolling.
    auto* view =
        content::ui::MakeImage(node, "Scroll", {kCentre, {0, 0}, {kGridSize.x, 430}}, {0, 0, 0, 0.3f});
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    // The rows hang from the view's top; a longer list is dragged up.
    auto* g = content::ui::MakeNode(view->gameObject(), "Grid", {kTopLeft, {0, 0}, kGridSize});
    scroll->content = g->GetComponent<engine::RectTransform>();
    auto* layout = g->AddComponent<engine::GridLayoutGroup>();
    // A cell is as wide as the grid, 700, so there is room for one column and the rows stack
    // downwards.
    layout->cellSize = kRowSize;
    layout->spacing = {0, 10};
    // Lets the list stand with no row chosen. `BuildRow` does not assign a group, so a row joins
    // this one when whoever adds it sets it.
    g->AddComponent<engine::ToggleGroup>()->allowSwitchOff = true;
    grid = g;
    // The positive offset lifts the counter above the top edge of the list, to the height of the
    // tabs.
    counter = content::ui::MakeLabel(node, "Counter", {kTopRight, {0, 50}, {200, 40}}, "", 24, kWhite);
    return node;
}

// Builds the screen of game files: two tabs, two lists in the same place and a row of buttons. The
// director gets the tabs, the lists and the buttons it has to show or hide.
void BuildFile(UIStartDirector& d, GameObject* root) {
    auto* file = content::ui::MakeStretched(root, "Canvas-file");
    content::ui::MakeImage(file, "Backdrop", {kCentre, {0, 0}, {1136, 640}}, kBackdrop)->raycastTarget =
        false;

    auto* tabs = content::ui::MakeNode(file, "Tabs", {kTop, {-150, -20}, {400, 60}});
    auto* group = tabs->AddComponent<engine::ToggleGroup>();
    // Captures by reference, which holds because `tab` is used just inside this function. The
    // listener it adds lives longer and captures handles instead.
    auto tab = [&](const char* name, int text, float x) {
        auto* img = content::ui::MakeImage(tabs, name, {kLeft, {x, 0}, {180, 56}}, kButton);
        auto* toggle = img->gameObject()->AddComponent<engine::Toggle>();
        // Both tabs start off and without an event, so building the screen does not pick a tab.
        toggle->SetIsOnWithoutNotify(false);
        toggle->SetGroup(group);
        content::ui::MakeTextLabel(img->gameObject(), "Text", {kCentre, {0, 0}, {180, 56}}, text, 22, kWhite);
        engine::Ref<UIStartDirector> self(&d);
        engine::Ref<engine::Toggle> me(toggle);
        // The new state is not passed on; the director gets the toggle, from which it can tell
        // both the tab and its state.
        toggle->onValueChanged.AddListener([self, me](bool) {
            if (self && me) self->UpdateToggleChange_FileNode(me.get());
        });
        return toggle;
    };
    d.toggle_active = tab("toggle-active", 21010, 0);
    d.toggle_history = tab("toggle-history", 21011, 200);

    d.fileNode_active = BuildList(file, "FileNode-active", d.gameFileGrid_active, d.fileIndex_activeT);
    d.fileNode_history = BuildList(file, "FileNode-history", d.gameFileGrid_history, d.fileIndex_historyT);
    // Both lists lie at the same spot, so one has to be hidden or they would cover each other.
    d.fileNode_history->SetActive(false);

    struct Entry {
        const char* name;
        int text;
        float x;
        Color color;
        void (UIStartDirector::*action)();
    };
    // Start and recover share the place at -390, so they must not be visible together; recover is
    // hidden below. The buttons are 180 wide with a step of 195, and the place at 195 stays empty.
    const Entry entries[] = {
        {"StartBtn", 21006, -390, kConfirm, &UIStartDirector::OnGameFileStartBtnPressed},
        {"RecoverBtn", 21008, -390, kConfirm, &UIStartDirector::OnGameFileRecoverBtnPressed},
        {"DelBtn", 21007, -195, kDanger, &UIStartDirector::OnGameFileDelBtnPressed},
        {"AddSlotBtn", 21009, 0, kButton, &UIStartDirector::OnFileAddBtnPressed},
        {"BackBtn", 21005, 390, kButton, &UIStartDirector::OnGameFileBackBtnPressed},
    };
    for (const auto& e : entries) {
        auto* button =
            content::ui::MakeTextButton(file, e.name, {kBottom, {e.x, 24}, {180, 64}}, e.text, e.color);
        OnClick(button, &d, [action = e.action](UIStartDirector& s) { (s.*action)(); });
        // Compared as strings, since comparing two `const char*` would compare addresses. The
        // names must match the table: `recoverBtn` and `addFileSlotBtn` are used right after the
        // loop without a null check.
        if (e.name == std::string("StartBtn")) d.startBtn = button;
        if (e.name == std::string("RecoverBtn")) d.recoverBtn = button;
        if (e.name == std::string("AddSlotBtn")) d.addFileSlotBtn = button;
    }
    // These two buttons are store entries of their own, told apart by their index. Unlike the pack
    // rows they get no selection mark.
    d.recoverBtn->gameObject()->AddComponent<UIIapItem>()->index = UIStoreDirector::kRestoreEntry;
    d.recoverBtn->gameObject()->SetActive(false);
    d.addFileSlotBtn->gameObject()->AddComponent<UIIapItem>()->index = UIStoreDirector::kSlotEntry;
    d.allCanvas.emplace_back(file);
}

// The screen itself serves as the settings panel. Its sliders lie between 90 and -50 around the
// centre, so the compatibility box at -140 comes below them.
void BuildSetting(UIStartDirector& d, GameObject* root) {
    auto* setting = content::ui::MakeStretched(root, "Canvas-setting");
    content::ui::MakeImage(setting, "Backdrop", {kCentre, {0, 0}, {1136, 640}}, kBackdrop)->raycastTarget =
        false;
    auto* box =
        content::ui::MakeImage(setting, "CompatibilityToggle", {kCentre, {-200, -140}, {56, 56}}, kButton);
    auto* toggle = box->gameObject()->AddComponent<engine::Toggle>();
    toggle->SetIsOnWithoutNotify(false);
    auto* compatibility = box->gameObject()->AddComponent<UICompatibility>();
    engine::Ref<UICompatibility> self(compatibility);
    // Added after the initial state is set, so building the box does not change the compatibility
    // setting. Later taps pass the new state on.
    toggle->onValueChanged.AddListener([self](bool on) {
        if (self) self->SetCompatibility(on);
    });
    content::ui::MakeTextLabel(setting, "CompatibilityLabel", {kCentre, {80, -140}, {460, 56}}, 21017, 24,
                               kWhite);
    // The pad is null because this scene builds no look pad for the sensitivity slider to act on.
    content::BuildSettingControl(setting, nullptr);
    OnClick(content::ui::MakeTextButton(setting, "BackBtn", {kBottom, {0, 24}, {180, 64}}, 21005, kButton),
            &d, [](UIStartDirector& s) { s.ToMain(); });
    d.allCanvas.emplace_back(setting);
}

// Shows a title, a text and a way back. The packs that can be chosen are on the separate overlay
// made by `BuildStore`.
void BuildShopScreen(UIStartDirector& d, GameObject* root) {
    auto* shop = content::ui::MakeStretched(root, "Canvas-shop");
    content::ui::MakeImage(shop, "Backdrop", {kCentre, {0, 0}, {1136, 640}}, kBackdrop)->raycastTarget =
        false;
    content::ui::MakeTextLabel(shop, "Title", {kTop, {0, -40}, {600, 60}}, 21004, 40, kGold);
    content::ui::MakeTextLabel(shop, "About", {kCentre, {0, 20}, {800, 200}}, 21025, 24, kWhite);
    OnClick(content::ui::MakeTextButton(shop, "BackBtn", {kBottom, {0, 24}, {180, 64}}, 21005, kButton), &d,
            [](UIStartDirector& s) { s.ToMain(); });
    d.allCanvas.emplace_back(shop);
}

// The overlay of starting packs on the way into a new game.
void BuildStore(UIStartDirector& d, UIStoreDirector& store, GameObject* root) {
    // This canvas is kept in `storeCanvas` and not in `allCanvas`, so `BuildStartUI` has to hide
    // it separately.
    auto* canvas = content::ui::MakeStretched(root, "Canvas-store");
    // Unlike the backdrops of the other screens, this one keeps its raycasts, so taps between the
    // packs do not fall through to what lies below.
    content::ui::MakeImage(canvas, "Backdrop", {kCentre, {0, 0}, {1136, 640}}, kBackdrop);
    content::ui::MakeTextLabel(canvas, "Title", {kTop, {0, -20}, {800, 50}}, 21026, 28, kWhite);
    // Room for four columns and three rows: 4 * 260 + 3 * 10 = 1070 wide and 3 * 120 + 2 * 10 =
    // 380 high. More than twelve packs would run over the lower edge.
    auto* grid =
        content::ui::MakeNode(canvas, "Packs", {kTop, {0, -80}, {4 * 260 + 3 * 10, 3 * 120 + 2 * 10}});
    auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
    layout->cellSize = {260, 120};
    layout->spacing = {10, 10};
    auto* group = grid->AddComponent<engine::ToggleGroup>();
    group->allowSwitchOff = true;
    // Both pictures must exist before the loop, because every row's mark starts with the
    // unselected one.
    store.selectSprite = Swatch("PackSelected", kGold);
    store.selectsSprite = Swatch("PackUnselected", {0.35f, 0.35f, 0.38f, 1});
    engine::Ref<UIStoreDirector> self(&store);
    for (int i = 0; i < UIStoreDirector::totalNum; ++i) {
        auto* row = GameObject::Create("Pack" + std::to_string(i));
        row->transform()->SetParent(grid->transform(), false);
        row->AddComponent<engine::RectTransform>()->sizeDelta = {260, 120};
        row->AddComponent<engine::Image>()->color = {0.18f, 0.2f, 0.22f, 0.95f};
        auto* toggle = row->AddComponent<engine::Toggle>();
        toggle->SetIsOnWithoutNotify(false);
        toggle->SetGroup(group);
        auto* item = row->AddComponent<UIIapItem>();
        // The index ties the row to its pack: row 0 is pack 0, and so on up to `totalNum` - 1.
        item->index = i;
        auto* mark = content::ui::MakeImage(row, "SelectLogo", {kTopRight, {-6, -6}, {24, 24}}, kWhite);
        mark->raycastTarget = false;
        mark->sprite = store.selectsSprite;
        item->selectLogo = mark;
        content::ui::MakeLabel(row, "Name", {kCentre, {0, 0}, {240, 100}}, "", 22, kWhite);
        engine::Ref<engine::Toggle> me(toggle);
        // Passes the toggle itself, so one director method can serve every pack row.
        toggle->onValueChanged.AddListener([self, me](bool) {
            if (self && me) self->ItemToggleValueChanged(me.get());
        });
    }
    OnClick(
        content::ui::MakeTextButton(canvas, "StartBtn", {kBottom, {-110, 24}, {180, 64}}, 21015, kConfirm),
        &store, [](UIStoreDirector& s) { s.StartBtnPressed(); });
    OnClick(content::ui::MakeTextButton(canvas, "BackBtn", {kBottom, {110, 24}, {180, 64}}, 21005, kButton),
            &store, [](UIStoreDirector& s) { s.BackBtnPressed(); });

    // The question shown over the packs. It belongs to the overlay, so it disappears with it, and
    // it starts hidden until the store director opens `selectedTipNode`.
    auto* confirm =
        content::ui::MakeImage(canvas, "SelectedTip", {kCentre, {0, 0}, {640, 300}}, kPanel)->gameObject();
    store.selectedNodeText =
        content::ui::MakeLabel(confirm, "Text", {kTop, {0, -20}, {600, 180}}, "", 24, kWhite);
    OnClick(content::ui::MakeTextButton(confirm, "YesBtn", {kBottom, {-110, 20}, {180, 60}}, 21012, kConfirm),
            &store, [](UIStoreDirector& s) { s.SelectedYesBtnPressed(); });
    OnClick(content::ui::MakeTextButton(confirm, "NoBtn", {kBottom, {110, 20}, {180, 60}}, 21013, kButton),
            &store, [](UIStoreDirector& s) { s.SelectedNoBtnPressed(); });
    store.selectedTipNode = Hidden(confirm);
    d.storeCanvas = canvas;
}

// The counter hangs on the root and not on a screen, so switching between screens leaves it in
// place. Its `UIInfoDirector` sits on the root too and holds the number label.
void BuildCoinCounter(GameObject* root) {
    auto* coin = content::ui::MakeImage(root, "Coin", {kTopRight, {-20, -20}, {220, 50}}, {0, 0, 0, 0.5f});
    coin->raycastTarget = false;
    content::ui::MakeTextLabel(coin->gameObject(), "Caption", {kLeft, {10, 0}, {90, 44}}, 21021, 22, kGold);
    auto* text =
        content::ui::MakeLabel(coin->gameObject(), "Text", {kTopRight, {-10, -3}, {110, 44}}, "", 30, kGold);
    root->AddComponent<UIInfoDirector>()->mTCoin = text;
}

// The directors are added before the builders run, because the builders write into them. Hiding
// comes last: the screens enter `allCanvas` and `storeCanvas` while they are built.
void BuildStartUI() {
    auto* root = content::ui::MakeCanvas("StartUI", 0);
    auto* d = root->AddComponent<UIStartDirector>();
    auto* store = root->AddComponent<UIStoreDirector>();
    // A static field, so this one clip is shared and does not depend on a particular store
    // director.
    UIStoreDirector::audioClip = engine::Resources::Load<engine::AudioClip>("Sounds/UI/purchase");
    d->gameFilePrefab = engine::Resources::Load<engine::ObjectTemplate>(kRowPath);
    d->gameFilePrefab_empty = engine::Resources::Load<engine::ObjectTemplate>(kEmptyRowPath);
    BuildMain(*d, root);
    BuildFile(*d, root);
    BuildSetting(*d, root);
    BuildShopScreen(*d, root);
    BuildStore(*d, *store, root);
    BuildCoinCounter(root);
    BuildDialogs(*d, root);
    // No screen is left open here; which one appears is decided after the build.
    for (auto& canvas : d->allCanvas) canvas->SetActive(false);
    d->storeCanvas->SetActive(false);

    // The gate has an object of its own outside the root, so hiding the root does not switch the
    // gate off as well.
    auto* gate = GameObject::Create("GameLogicManager")->AddComponent<GameLogicManager>();
    gate->mStartUI = Hidden(root);
}

// The menu's backdrop: a field with zombies strolling through it.
void BuildLobby() {
    // Sets up the camera, the menu's sound and the walkers. The camera stands at eye height at z =
    // -8, and the walkers start between z = 2 and z = 7, so 10 to 15 units away along that axis.
    auto* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->transform()->SetPosition({0.0f, 1.7f, -8.0f});
    camera->AddComponent<engine::Camera>();
    auto* sound = GameObject::Create("UIAudioManager");
    // The source stays silent at the start and waits until a sound is requested.
    sound->AddComponent<engine::AudioSource>()->playOnAwake = false;
    auto* audio = sound->AddComponent<UIAudioManager>();
    audio->is_start_scene = true;
    audio->audioClip_UIBtn = engine::Resources::Load<engine::AudioClip>("Sounds/UI/button");

    // The field is solid and baked, so the strollers have ground to ray and a mesh to walk.
    auto* ground = GameObject::Create("Ground");
    // The scale also applies to the collider: 10 units times 4 makes a field of 40 x 40. Height
    // keeps its scale of 1, so the box stays 0.1 thick.
    ground->transform()->SetLocalScale({4.0f, 1.0f, 4.0f});
    ground->AddComponent<engine::MeshRenderer>()->mesh = engine::PrimitiveType::Plane;
    auto* floor = ground->AddComponent<engine::BoxCollider>();
    floor->SetSize({10.0f, 0.1f, 10.0f});
    // Half the thickness below zero puts the top of the box at -0.05 + 0.05 = 0, the height at
    // which the walkers are placed.
    floor->SetCenter({0.0f, -0.05f, 0.0f});
    ground->AddComponent<engine::NavMeshSource>();
    // The walkable mesh is read from this path, so it has to match the ground built above; after a
    // change to the ground's size or place, an older mesh would no longer fit.
    GameObject::Create("NavMesh")->AddComponent<engine::NavMeshSurface>()->dataPath = kLobbyNavMeshPath;

    const std::array<engine::Vector3, 3> spots = {
        {{-3.0f, 0.0f, 2.0f}, {2.5f, 0.0f, 4.0f}, {0.5f, 0.0f, 7.0f}}};
    for (size_t i = 0; i < spots.size(); ++i) {
        auto* zombie = GameObject::Create("LobbyZombie");
        // The place is set before the agent is added, so the agent begins at its own spot.
        zombie->transform()->SetPosition(spots[i]);
        // The agent stands the object on the ground: the body rises from its feet.
        auto* body = GameObject::Create("Body");
        body->transform()->SetParent(zombie->transform(), false);
        body->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
        body->transform()->SetLocalScale({0.6f, 1.0f, 0.6f});
        body->AddComponent<engine::MeshRenderer>()->mesh = engine::PrimitiveType::Capsule;
        zombie->AddComponent<engine::NavMeshAgent>();
        // Even indices walk between two points and odd ones at random: walkers 0 and 2 get
        // `TwoPiont`, walker 1 gets `RandomPiont`.
        zombie->AddComponent<LobbyAI>()->enemyType =
            i % 2 ? LobbyAI::PatrolType::RandomPiont : LobbyAI::PatrolType::TwoPiont;
    }
}

}  // namespace

// The user data and the carrier object are created first, so they are in the scene before any menu
// component is added.
void BuildStartScene() {
    engine::GameObject::Create("UserDataControl")->AddComponent<UserDataControl>();
    engine::GameObject::Create("TmpData")->AddComponent<TmpData>();
    BuildLobby();
    BuildStartUI();
}

// The two templates differ in the flag alone. Nothing is built here: the functions are stored and
// run later, when a row is made or the scene is loaded.
void RegisterStartScene() {
    engine::ObjectTemplate::Register(kRowPath, [](GameObject& root) { BuildRow(root, true); });
    engine::ObjectTemplate::Register(kEmptyRowPath, [](GameObject& root) { BuildRow(root, false); });
    engine::SceneManager::RegisterScene("Start", BuildStartScene);
}

}  // namespace content
