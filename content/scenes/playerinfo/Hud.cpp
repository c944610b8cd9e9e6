/*
 * Builds the play scene's interface as a tree of canvases and stores the widgets that change later
 * in the fields of one UIGameDirector. BuildHud creates the director and the screen canvases,
 * fills the main screen, then adds the shortcut, info and tips canvases in rising layers (20, 30,
 * 40) over the screens (0 and 10). The extra widgets, pause menu and death screen come last, as
 * they receive a director whose fields are already set. Object names matter beyond this code:
 * other builders find canvases and buttons by them.
 */
#include "content/scenes/playerinfo/Hud.h"

#include <array>
#include <functional>
#include <string>

#include "content/UiBuild.h"
#include "content/scenes/playerinfo/DeathScreen.h"
#include "content/scenes/playerinfo/HudWidgets.h"
#include "content/scenes/playerinfo/PauseMenu.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TouchJoystick.h"
#include "engine/ui/TouchPad.h"
#include "inventory/InventoryTextIds.h"
#include "ui/UIEdgeExit.h"
#include "ui/UIGameDirector.h"
#include "ui/UIIapItem.h"
#include "ui/UIMenuDirector.h"
#include "ui/UITextIds.h"
#include "ui/UseButton.h"

namespace content::playerinfo {

using content::ui::Place;
using engine::Color;
using engine::GameObject;

namespace {

// Screen anchors.
constexpr engine::Vector2 kTopLeft{0.0f, 1.0f}, kTop{0.5f, 1.0f}, kTopRight{1.0f, 1.0f};
constexpr engine::Vector2 kLeft{0.0f, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1.0f, 0.5f};
constexpr engine::Vector2 kBottomLeft{0.0f, 0.0f}, kBottom{0.5f, 0.0f}, kBottomRight{1.0f, 0.0f};

const Color kPanel{0.08f, 0.08f, 0.1f, 0.85f};
const Color kButton{0.25f, 0.3f, 0.35f, 0.9f};
const Color kConfirm{0.2f, 0.55f, 0.3f, 0.95f};
const Color kUse{0.2f, 0.45f, 0.7f, 0.95f};
// Dialogs are nearly opaque, so the screen under them does not read through their text.
const Color kDialogPanel{0.08f, 0.08f, 0.1f, 0.97f};
const Color kWhite{1, 1, 1, 1};

// "OK", the confirm buttons' label.
constexpr int kOkText = 21014;

// The lock dialog buys this coin-shop entry: the notebook's combination tab.
constexpr int kCombinationEntry = 12;

// The order here becomes the order of allCanvas, and BuildHud takes the first entry as the main
// screen, so "Canvas-main" must stay in front. The locker, map and notebook builders look their
// canvases up by these names.
const std::array<const char*, 10> kScreens = {
    "Canvas-main",    "Canvas-bag", "Canvas-map", "Canvas-locker",   "Canvas-menu",
    "Canvas-refresh", "Canvas-die", "Canvas-npc", "Canvas-campfire", "Canvas-notebook"};

// Hands its argument back, so a node can be made, hidden and stored in one expression.
GameObject* Hidden(GameObject* go) {
    go->SetActive(false);
    return go;
}

// For components: switches off the object that carries the widget but keeps the widget's own type
// for the caller. A plain GameObject pointer takes the overload above, since a non-template
// function wins an equal match.
template <typename T>
T* Hidden(T* widget) {
    widget->gameObject()->SetActive(false);
    return widget;
}

// Works from a table: each row names a bar, its colour and, as a pointer to member, the director
// field that receives its fill image. A new bar needs a row here and moves the fixed offsets of
// the debuff bar and the torch icon below.
void BuildVitalBars(UIGameDirector& d, GameObject* main) {
    struct Bar {
        const char* name;
        Color color;
        engine::Ref<engine::Image> UIGameDirector::*field;
    };
    const Bar bars[] = {
        {"HPBar", {0.85f, 0.15f, 0.15f, 1}, &UIGameDirector::HPImg},
        {"HungerBar", {0.95f, 0.6f, 0.1f, 1}, &UIGameDirector::hungerImg},
        {"ThirstBar", {0.2f, 0.55f, 0.95f, 1}, &UIGameDirector::thirstImg},
        {"ImmunityBar", {0.3f, 0.8f, 0.3f, 1}, &UIGameDirector::immunityImg},
        {"StaminaBar", {0.95f, 0.9f, 0.2f, 1}, &UIGameDirector::manualImg},
    };
    float y = -16.0f;
    for (auto& bar : bars) {
        // The pointer to member picks the field, so the first row writes d.HPImg. The tops run
        // -16, -38, -60, -82, -104, and the last bar ends at -120, 12 units above the debuff bar.
        d.*bar.field = content::ui::MakeBar(main, bar.name, {kTopLeft, {16, y}, {220, 16}}, bar.color, 1.0f);
        y -= 22.0f;
    }

    // Five columns of 44 make 220, the width of the bars above. Five cells of 40 with four gaps of
    // 4 need 216, so they fit in one row.
    auto* debuffBar = content::ui::MakeNode(main, "DebuffBar", {kTopLeft, {16, -132}, {5 * 44, 40}});
    auto* grid = debuffBar->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {40, 40};
    grid->spacing = {4, 0};
    d.debuffBarObj = Hidden(debuffBar);

    d.torchImg = content::ui::MakeBar(main, "TorchIcon", {kTopLeft, {16, -182}, {48, 48}},
                                      {1.0f, 0.55f, 0.1f, 1}, 1.0f);
    // The stored image is only the fill; hiding its parent takes the background away with it.
    d.torchNodeObj = Hidden(d.torchImg->transform()->parent()->gameObject());
}

// Creation order is drawing order among siblings, so the two full-screen overlays lie under the
// crosshair and the labels made after them.
void BuildCentre(UIGameDirector& d, GameObject* main) {
    d.sniper_Obj =
        Hidden(content::ui::MakeImage(main, "ScopeOverlay", {kCentre, {0, 0}, {1136, 640}}, {0, 0, 0, 0.75f})
                   ->gameObject());
    // The overlay covers the whole 1136 by 640 layout, above the look pad. If it took touches, the
    // player could not turn while aiming through the scope.
    d.sniper_Obj->GetComponent<engine::Image>()->raycastTarget = false;
    d.hplowPicture = Hidden(
        content::ui::MakeImage(main, "HPLowOverlay", {kCentre, {0, 0}, {1136, 640}}, {0.8f, 0, 0, 0.3f})
            ->gameObject());
    // The same holds for the low-health tint, which must not block the controls while it shows.
    d.hplowPicture->GetComponent<engine::Image>()->raycastTarget = false;

    auto* crosshair = content::ui::MakeImage(main, "Crosshair", {kCentre, {0, 0}, {8, 8}}, kWhite);
    crosshair->raycastTarget = false;
    // The names "Crosshair" and "PickUpLabel" are also used as paths by BuildHeldItems, which
    // hands the same two objects to the play events.
    d.CrosshairSpriteObj = crosshair->gameObject();
    d.pickUpItemLabelObj =
        content::ui::MakeLabel(main, "PickUpLabel", {kCentre, {0, -60}, {320, 30}}, "", 20, kWhite)
            ->gameObject();

    d.timeT = content::ui::MakeLabel(main, "TimeText", {kTop, {0, -8}, {140, 32}}, "", 28, kWhite);
    d.dayT = content::ui::MakeLabel(main, "DayText", {kTop, {0, -42}, {140, 24}}, "", 20, kWhite);
    // Sits under the clock: the time ends at -40, the day label at -66, and this node starts at
    // -74. Hiding the node hides its text as well.
    d.cutdownNode = Hidden(
        content::ui::MakeImage(main, "CountdownNode", {kTop, {0, -74}, {260, 40}}, {0.6f, 0.1f, 0.1f, 0.8f})
            ->gameObject());
    // The refresh panel follows it.
    content::ui::MakeTextLabel(d.cutdownNode, "Text", {kCentre, {0, 0}, {250, 36}}, UITextIds::kCountdownText,
                               20, kWhite);
}

// Lays out two button sets on the same spot, one for walking and one for driving, and starts with
// the driving set hidden. Most of the walking buttons get their listeners later, in
// BuildHeldItems, which finds them by the names given here; renaming one silently leaves it
// without an action.
void BuildActions(UIGameDirector& d, GameObject* main) {
    auto* normal = content::ui::MakeNode(main, "ActionsWalking", {kBottomRight, {-16, 96}, {320, 300}});
    content::ui::MakeTextButton(normal, "FireBtn", {kBottomRight, {0, 0}, {140, 140}}, UITextIds::kFireBtn,
                                {0.7f, 0.2f, 0.2f, 0.9f});
    // Shown by the held view's use ray only.
    auto* use = content::ui::MakeTextButton(normal, "UseBtn", {kBottomRight, {-160, 0}, {84, 84}},
                                            UITextIds::kUseBtn, kUse);
    // BuildInstallations finds this button by its path and gives it to the InstallButton
    // controller.
    content::ui::MakeTextButton(normal, "InstallBtn", {kBottomRight, {-160, 100}, {84, 84}},
                                UITextIds::kInstallBtn, kButton);
    content::ui::MakeTextButton(normal, "ScopeBtn", {kBottomRight, {-260, 100}, {84, 84}},
                                UITextIds::kScopeBtn, kButton);
    content::ui::MakeTextButton(normal, "JumpBtn", {kBottomRight, {0, 160}, {84, 84}}, UITextIds::kJumpBtn,
                                kButton);
    content::ui::MakeTextButton(normal, "CrawlBtn", {kBottomRight, {-100, 200}, {84, 84}},
                                UITextIds::kCrouchBtn, kButton);
    d.action_normalObjs = normal;
    // The controller sits on the parent, not on the button it shows and hides, so it stays active
    // while the button is hidden.
    auto* useButton = normal->AddComponent<UseButton>();
    useButton->useButton = use->gameObject();
    use->gameObject()->SetActive(false);

    auto* car = content::ui::MakeNode(main, "ActionsDriving", {kBottomRight, {-16, 96}, {320, 300}});
    content::ui::MakeTextButton(car, "GasBtn", {kBottomRight, {0, 0}, {120, 140}}, UITextIds::kGasBtn,
                                {0.2f, 0.6f, 0.25f, 0.9f});
    content::ui::MakeTextButton(car, "BrakeBtn", {kBottomRight, {-140, 0}, {120, 100}}, UITextIds::kBrakeBtn,
                                {0.7f, 0.2f, 0.2f, 0.9f});
    content::ui::MakeTextButton(car, "BackBtn", {kBottomRight, {-140, 120}, {120, 70}},
                                UITextIds::kReverseBtn, kButton);
    // Clear of the leave-car button above it.
    auto* oil = content::ui::MakeBar(car, "OilGauge", {kBottomRight, {0, 200}, {200, 16}},
                                     {0.9f, 0.75f, 0.2f, 1}, 1.0f);
    // MakeBar returns the fill image, so the slider goes on its parent, the whole gauge. The gauge
    // spans 200 to 216 and so clears the reverse button, which ends at 190.
    auto* slider = oil->transform()->parent()->gameObject()->AddComponent<engine::Slider>();
    // A read-out only: a drag across the gauge must not change the value.
    slider->interactable = false;
    d.CarOilSlider = slider;
    d.action_carObjs = Hidden(car);

    // Getting in and getting out share one place and size, so at most one of the two should be
    // visible at a time. Both start hidden.
    d.CarOnBtn = Hidden(content::ui::MakeTextButton(main, "CarOnBtn", {kRight, {-16, 40}, {96, 60}},
                                                    UITextIds::kGetInCarBtn, kConfirm));
    d.CarOffBtn = Hidden(content::ui::MakeTextButton(main, "CarOffBtn", {kRight, {-16, 40}, {96, 60}},
                                                     UITextIds::kGetOutCarBtn, kButton));
    // Made with an empty label. Its right edge at -130 leaves 18 units to the car buttons, which
    // reach to -112.
    d.dynicBtn =
        Hidden(content::ui::MakeButton(main, "DynicBtn", {kRight, {-130, 40}, {80, 80}}, "", kButton));

    // The director gets the node only; the number's label has no field of its own and is the child
    // named "Text".
    d.cilp = Hidden(content::ui::MakeImage(main, "ClipCounter", {kBottomRight, {-180, 250}, {90, 36}}, kPanel)
                        ->gameObject());
    content::ui::MakeLabel(d.cilp, "Text", {kCentre, {0, 0}, {90, 36}}, "", 22, kWhite);

    auto* bagBtn = content::ui::MakeTextButton(main, "BagBtn", {kTopRight, {-16, -16}, {72, 72}},
                                               UITextIds::kBagBtn, kButton);
    bagBtn->onClick.Add(&d, &UIGameDirector::OnBagBtnPressed);
}

// Drawn first, under everything else on the main screen.
void BuildControls(UIGameDirector& d, GameObject* main) {
    // Groups the look pad and the joystick under one node, so the director can switch all movement
    // input through playerControlObj.
    auto* controls = content::ui::MakeStretched(main, "PlayerControl");
    auto* pad =
        content::ui::MakeImage(controls, "LookPad", {kBottomRight, {0, 0}, {568, 640}}, {1, 1, 1, 0.02f});
    // The pad is 568 wide, the right half of the 1136 layout. Its image is almost clear but stays
    // a touch target, because the pad needs a surface to be hit.
    pad->gameObject()->AddComponent<engine::TouchPad>();
    auto* stick =
        content::ui::MakeImage(controls, "Joystick", {kBottomLeft, {60, 60}, {200, 200}}, {1, 1, 1, 0.15f});
    // The radius is half of the 200 unit image, so the stick's full travel matches the drawn
    // circle.
    stick->gameObject()->AddComponent<engine::TouchJoystick>()->radius = 100.0f;
    // The knob lies on top of the stick and must let touches through to the joystick behind it.
    content::ui::MakeImage(stick->gameObject(), "Knob", {kCentre, {0, 0}, {80, 80}}, {1, 1, 1, 0.4f})
        ->raycastTarget = false;
    d.playerControlObj = controls;
}

// Messages that show over any screen but ask for no answer, so their backgrounds take no touches.
// The canvas itself stays active; the notice, the tip and the cold tint are hidden and shown one
// by one through the director.
GameObject* BuildInfoCanvas(UIGameDirector& d) {
    auto* info = content::ui::MakeCanvas("Canvas-info", 30);
    auto* notice =
        content::ui::MakeImage(info, "SystemNotice", {kLeft, {16, 40}, {380, 120}}, {0, 0, 0, 0.5f});
    notice->raycastTarget = false;
    d.systemNoticeT =
        content::ui::MakeLabel(notice->gameObject(), "Text", {kCentre, {0, 0}, {360, 112}}, "", 18, kWhite);
    d.systemNoticeObj = Hidden(notice->gameObject());

    auto* tip = content::ui::MakeImage(info, "TipInGame", {kCentre, {0, 130}, {640, 40}}, {0, 0, 0, 0.6f});
    tip->raycastTarget = false;
    // Only the tip's node is stored in the director, so its label is reached as the child "Text".
    content::ui::MakeLabel(tip->gameObject(), "Text", {kCentre, {0, 0}, {620, 36}}, "", 22, kWhite);
    d.tipInGame = Hidden(tip->gameObject());

    auto* cold =
        content::ui::MakeImage(info, "ColdTip", {kTop, {0, -110}, {1136, 60}}, {0.55f, 0.8f, 1.0f, 0.35f});
    cold->raycastTarget = false;
    d.tips_coldObj = Hidden(cold->gameObject());
    return info;
}

// A dialog over a dimmed screen: a tap beside its panel runs `outside`, or nothing when it is
// empty (the wait and lock dialogs). The panel's own face lies over the dimming and takes the
// taps that miss its buttons.
GameObject* Dialog(GameObject* tips, const std::string& name, engine::Ref<engine::Text>& text,
                   std::function<void()> outside) {
    // Used for both the node and its face, so the face covers the dialog's whole area.
    constexpr engine::Vector2 kSize{560, 260};
    auto* dialog = content::ui::MakeNode(tips, name, {kCentre, {0, 0}, kSize});
    // The dimming is a child of the dialog, so both appear and vanish together. It must be made
    // before the face: later siblings lie on top, and a dimming above the face would take the taps
    // meant for the buttons.
    auto* edge = content::ui::MakeImage(dialog, "Edge", {kCentre, {0, 0}, {1136, 640}}, {0, 0, 0, 0.5f});
    auto* exit = edge->gameObject()->AddComponent<UIEdgeExit>();
    // Passing nullptr gives an empty function and so the type none. The test has to come before
    // the move below, which may leave `outside` empty.
    exit->type = outside ? UIEdgeExitType::custon_event : UIEdgeExitType::none;
    if (outside) exit->custom_event.Add(std::move(outside));
    content::ui::MakeImage(dialog, "Face", {kCentre, {0, 0}, kSize}, kDialogPanel);
    // The label goes back through the reference, straight into the director's field, while the
    // return value is the dialog node.
    text = content::ui::MakeLabel(dialog, "Text", {kTop, {0, -24}, {520, 120}}, "", 24, kWhite);
    return Hidden(dialog);
}

// Builds the topmost canvas. Each dialog starts hidden and has its node, its text and, where it
// asks something, its confirm button stored in the director; the listeners of those confirm
// buttons are not added here.
GameObject* BuildTipsCanvas(UIGameDirector& d) {
    auto* tips = content::ui::MakeCanvas("Canvas-tips", 40);
    // The closures below outlive this function, so they hold a Ref and test it before each use
    // instead of keeping a bare reference to the director.
    engine::Ref<UIGameDirector> director(&d);
    auto closeTip = [director] {
        if (director) director->TipsExit();
    };
    // The name prompt and the exit question come from the pause menu: a tap beside them goes back
    // to it, so a player who does not want to name the game is never stuck.
    auto backToMenu = [] {
        // Looked up when the tap comes, not now, because BuildHud builds the pause menu after this
        // canvas.
        if (auto* menu = UIMenuDirector::mInstance) menu->Exit_UIEdge();
    };

    d.tips_textObj = Dialog(tips, "TipsText", d.tips_textT, closeTip);
    d.tips_loadingObj = Dialog(tips, "TipsLoading", d.tips_loadingT, nullptr);

    d.tips_inputFieldObj = Dialog(tips, "TipsInputField", d.tips_inputFieldT, backToMenu);
    auto* field = content::ui::MakeImage(d.tips_inputFieldObj, "NameInput", {kCentre, {0, -10}, {400, 44}},
                                         {1, 1, 1, 0.9f});
    auto* input = field->gameObject()->AddComponent<engine::InputField>();
    // Keeps a typed name to 20 characters at most.
    input->characterLimit = 20;
    d.tips_inputFieldIF = input;
    d.tips_inputFieldBtn = content::ui::MakeTextButton(d.tips_inputFieldObj, "ConfirmBtn",
                                                       {kBottom, {0, 20}, {160, 56}}, kOkText, kConfirm);

    // The node carries the fade that BuildHudWidgets adds, with the red image below it. The image
    // takes no touches, so a hit never interrupts the player's controls.
    auto* flash = content::ui::MakeStretched(tips, "TipsAttack");
    content::ui::MakeImage(flash, "Flash", {kCentre, {0, 0}, {1136, 640}}, {0.9f, 0, 0, 0.45f})
        ->raycastTarget = false;
    d.tips_attackObj = Hidden(flash);

    d.tips_buttonObj = Dialog(tips, "TipsButton", d.tips_buttonT, backToMenu);
    d.tips_buttonBtnSure = content::ui::MakeTextButton(d.tips_buttonObj, "SureBtn",
                                                       {kBottom, {0, 20}, {160, 56}}, kOkText, kConfirm);

    d.tips_LockObj = Dialog(tips, "TipsLock", d.tips_lockT, nullptr);
    // The two buttons stand 90 units left and right of the centre. At 160 wide they cover -170 to
    // -10 and 10 to 170, leaving 20 between them.
    d.tips_lockBtn = content::ui::MakeTextButton(d.tips_LockObj, "LockBtn", {kBottom, {-90, 20}, {160, 56}},
                                                 InventoryTextIds::kUnlock, kConfirm);
    // The purchase is tied to the button by this component's index alone, so the number has to
    // match the shop entry.
    d.tips_lockBtn->gameObject()->AddComponent<UIIapItem>()->index = kCombinationEntry;
    // Not buying leads back to the notebook the dialog was opened from.
    content::ui::MakeTextButton(d.tips_LockObj, "CloseBtn", {kBottom, {90, 20}, {160, 56}},
                                InventoryTextIds::kClose, kButton)
        ->onClick.AddListener([director] {
            if (!director) return;
            director->TipsClear();
            director->ToNotebookView();
        });
    return tips;
}

}  // namespace

// The director comes first because each step below writes into it. Changing the order of the steps
// changes what is drawn on top and which fields are set when a later builder reads them.
void BuildHud() {
    auto* root = GameObject::Create("UIGameDirector");
    auto* d = root->AddComponent<UIGameDirector>();

    for (const char* name : kScreens) {
        // The name is compared as a std::string because two const char pointers would compare
        // addresses, not text. The main screen gets layer 0 and the others 10, so any open screen
        // covers it.
        auto* canvas = content::ui::MakeCanvas(name, name == std::string("Canvas-main") ? 0 : 10);
        d->allCanvas.emplace_back(canvas);
    }
    GameObject* main = d->allCanvas.front();
    // These four calls also set the drawing order on the main screen: the look pad must be the
    // first child, or it would lie over the action buttons and take their touches.
    BuildControls(*d, main);
    BuildCentre(*d, main);
    BuildVitalBars(*d, main);
    BuildActions(*d, main);

    // The bar is 6 * 76 = 456 wide, room for six square slots. Its canvas is kept in a field of
    // its own and is not part of allCanvas, so it does not belong to the list of screens.
    auto* shortcut = content::ui::MakeCanvas("Canvas-shortcut", 20);
    content::ui::MakeImage(shortcut, "ShortCutBar", {kBottom, {0, 8}, {6 * 76, 76}}, {0, 0, 0, 0.4f});
    d->shortCutCanvas = shortcut;

    BuildInfoCanvas(*d);
    d->tipsCanvas = BuildTipsCanvas(*d);
    // Needs the bars' fill images and tips_attackObj, so it has to follow BuildVitalBars and
    // BuildTipsCanvas.
    BuildHudWidgets(*d);
    BuildPauseMenu(*d);
    BuildDeathScreen(*d);
}

}  // namespace content::playerinfo
