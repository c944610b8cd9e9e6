/*
 * Builds the pause menu on the HUD's existing canvases, and a loading overlay and start panel on
 * two new ones. The menu canvas holds two centred panels, buttons and settings, of which one is
 * meant to be visible at a time. Button handlers keep Refs to the directors and panels and test
 * them at each click. The overlay part does not depend on the menu part, and both hand the nodes
 * they make to a director component that works with them afterwards.
 */
#include "content/scenes/playerinfo/PauseMenu.h"

#include "content/UiBuild.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "ui/UIAudioManager.h"
#include "ui/UIEdgeExit.h"
#include "ui/UIFade.h"
#include "ui/UIGameDirector.h"
#include "ui/UIMenuDirector.h"
#include "ui/UIShamLoadingDirector.h"

namespace content::playerinfo {

using content::ui::Place;
using engine::Color;
using engine::GameObject;

namespace {

constexpr engine::Vector2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1.0f}, kTopRight{1.0f, 1.0f};
constexpr engine::Vector2 kBottom{0.5f, 0.0f}, kBottomRight{1.0f, 0.0f};
const Color kPanel{0.08f, 0.08f, 0.1f, 0.92f};
const Color kButton{0.25f, 0.3f, 0.35f, 0.95f};
const Color kWhite{1, 1, 1, 1};
// The start panel fades out over the overlay's first run (0.93 of alpha at this speed).
constexpr float kStartPanelFadeSpeed = 0.19f;

// Finds a HUD canvas by exact name, skipping null entries; the first match wins. The result is a
// plain pointer that callers must check, since nullptr means no such screen.
GameObject* Screen(UIGameDirector& hud, const char* name) {
    for (auto& canvas : hud.allCanvas)
        if (canvas && canvas->name == name) return canvas.get();
    return nullptr;
}

// Wraps a handler so that the click sound comes first and the action second. Without an audio
// manager just the sound is dropped. The handler is called through a const copy, so a mutable
// lambda will not compile here.
template <typename Fn>
void OnClick(engine::Button* button, Fn fn) {
    button->onClick.AddListener([fn] {
        if (auto* audio = UIAudioManager::mInstance) audio->Audio_UIButton();
        fn();
    });
}

// With no menu canvas nothing is made, not even the button on the main screen.
void BuildMenu(UIGameDirector& hud) {
    GameObject* canvas = Screen(hud, "Canvas-menu");
    if (!canvas) return;
    // The director stays alive while its screen is hidden.
    auto* director = GameObject::Create("UIMenuDirector")->AddComponent<UIMenuDirector>();
    engine::Ref<UIMenuDirector> self(director);

    auto* edge = content::ui::MakeImage(canvas, "Edge", {kCentre, {0, 0}, {1136, 640}}, {0, 0, 0, 0.5f});
    edge->gameObject()->AddComponent<UIEdgeExit>()->type = UIEdgeExitType::playinfo;

    auto* menu =
        content::ui::MakeImage(canvas, "MenuNode", {kCentre, {0, 0}, {420, 420}}, kPanel)->gameObject();
    // One row of the table below: node name, text id, height in the panel and the director method
    // to call.
    struct Entry {
        const char* name;
        int text;
        float y;
        void (UIMenuDirector::*action)();
    };
    // Heights go down in steps of 80, and the resume button continues them at -170. With buttons
    // 64 high that leaves gaps of 16, and the lowest edge, -170 - 32 = -202, still lies inside the
    // panel's half height of 210.
    const Entry entries[] = {
        {"SaveBtn", 21101, 150, &UIMenuDirector::OnSaveBtnPressed},
        {"SettingBtn", 21003, 70, &UIMenuDirector::OnSettingBtnPressed},
        {"SaveAndExitBtn", 21102, -10, &UIMenuDirector::OnBtnPressed_SaveAndExit},
        {"ExitBtn", 21103, -90, &UIMenuDirector::OnExitBtnPressed},
    };
    for (const auto& e : entries)
        OnClick(content::ui::MakeTextButton(menu, e.name, {kCentre, {0, e.y}, {320, 64}}, e.text, kButton),
                [self, action = e.action] {
                    if (self) (self.get()->*action)();
                });
    // Resuming is a method of the HUD director, not of the menu director, so this button cannot be
    // a row of the table.
    engine::Ref<UIGameDirector> hudRef(&hud);
    OnClick(content::ui::MakeTextButton(menu, "ResumeBtn", {kCentre, {0, -170}, {320, 64}}, 21105, kButton),
            [hudRef] {
                if (hudRef) hudRef->ToMainView();
            });
    director->menuNodeObj = menu;

    auto* setting =
        content::ui::MakeImage(canvas, "SettingNode", {kCentre, {0, 0}, {600, 420}}, kPanel)->gameObject();
    content::ui::MakeTextLabel(setting, "Title", {kTop, {0, -20}, {400, 50}}, 21003, 32, kWhite);
    auto* back =
        content::ui::MakeTextButton(setting, "BackBtn", {kBottom, {0, 20}, {180, 60}}, 21005, kButton);
    // This button gets no click listener here; its action comes from the UIEdgeExit component,
    // which is told the panel it belongs to and the one to go to.
    auto* backEdge = back->gameObject()->AddComponent<UIEdgeExit>();
    backEdge->type = UIEdgeExitType::custom_back;
    backEdge->form = setting;
    backEdge->to = menu;
    // Both panels are centred on the same spot, so the settings start hidden and the buttons
    // visible.
    setting->SetActive(false);
    director->settingObj = setting;
    // Done before the main screen is looked up, so the menu is closed even when the return below
    // is taken.
    canvas->SetActive(false);

    // The main screen's button into the menu always opens on the buttons, not the settings.
    GameObject* main = Screen(hud, "Canvas-main");
    if (!main) return;
    engine::Ref<GameObject> menuRef(menu), settingRef(setting);
    OnClick(content::ui::MakeTextButton(main, "MenuBtn", {kTopRight, {-100, -16}, {72, 72}}, 21104, kButton),
            [hudRef, menuRef, settingRef] {
                if (settingRef) settingRef->SetActive(false);
                if (menuRef) menuRef->SetActive(true);
                if (hudRef) hudRef->ToMenuView();
            });
}

// The director component sits on the canvas and the cover is a child, so hiding the cover leaves
// the component's own object active. The canvases get orders 60 and -10, one above and one below
// the HUD.
void BuildOverlay() {
    auto* canvas = content::ui::MakeCanvas("Canvas-shamloading", 60);
    auto* overlay = canvas->AddComponent<UIShamLoadingDirector>();
    auto* cover = content::ui::MakeStretched(canvas, "Cover");
    content::ui::MakeImage(cover, "Backdrop", {kCentre, {0, 0}, {1136, 640}}, {0.05f, 0.05f, 0.06f, 0.95f});
    overlay->tipsT = content::ui::MakeLabel(cover, "Tip", {kBottom, {0, 120}, {1000, 80}}, "", 24, kWhite);
    overlay->loadingT =
        content::ui::MakeLabel(cover, "Dots", {kBottomRight, {-20, 40}, {160, 40}}, "", 26, kWhite);
    overlay->signT = content::ui::MakeLabel(cover, "Sign", {kTop, {0, -40}, {600, 40}}, "", 24, kWhite);
    overlay->shamLoadingCanvas = cover;
    cover->SetActive(false);

    // Under the HUD: the world fades in from white while the HUD is already up.
    auto* panelCanvas = content::ui::MakeCanvas("Canvas-startpanel", -10);
    auto* panel = content::ui::MakeStretched(panelCanvas, "StartPanel");
    auto* fade = content::ui::MakeImage(panel, "Fade", {kCentre, {0, 0}, {1136, 640}}, {1, 1, 1, 0.95f});
    // The image fills the screen, so it must not take raycasts, or it could catch clicks while it
    // fades.
    fade->raycastTarget = false;
    fade->gameObject()->AddComponent<UIFade>()->speed = kStartPanelFadeSpeed;
    overlay->startPanelObj = panel;
}

}  // namespace

void BuildPauseMenu(UIGameDirector& hud) {
    BuildMenu(hud);
    BuildOverlay();
}

}  // namespace content::playerinfo
