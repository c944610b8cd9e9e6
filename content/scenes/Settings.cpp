/*
 * Lays three settings sliders into a given panel and connects them to a `SettingControl` on that
 * panel. `Row` makes a label and a slider and forwards changes to one handler of the control;
 * `BuildSettingControl` calls it per setting and keeps the sliders in the control's fields.
 * `BuildPauseSettings` finds or creates the panel in the pause menu and looks up the look pad
 * first.
 */
#include "content/scenes/Settings.h"

#include "content/UiBuild.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TouchPad.h"
#include "ui/SettingControl.h"
#include "ui/UIGameDirector.h"
#include "ui/UITextIds.h"

namespace content {

namespace {

const engine::Color kTrack{0.35f, 0.4f, 0.45f, 0.95f};
const engine::Color kWhite{1, 1, 1, 1};

using Handler = void (SettingControl::*)(engine::Slider&);

// Label and slider share the height `y`, 150 left and 90 right of the panel's centre. The range
// runs from `minValue` to 1; the current value is not set here.
engine::Slider* Row(engine::GameObject* panel, const char* name, int text, float y, SettingControl& control,
                    Handler handler, float minValue) {
    // Looked up when shown: the start menu's panel is built before the tables are loaded.
    content::ui::MakeTextLabel(panel, std::string(name) + "Label", {{0.5f, 0.5f}, {-150, y}, {220, 44}}, text,
                               24, kWhite);
    auto* track = content::ui::MakeImage(panel, std::string(name) + "Slider",
                                         {{0.5f, 0.5f}, {90, y}, {260, 28}}, kTrack);
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    slider->minValue = minValue;
    slider->maxValue = 1.0f;
    // The callback outlives this call, so it holds handles and does nothing once the control or
    // the slider is gone. The handler reads the slider itself, so the event's float is dropped.
    engine::Ref<SettingControl> owner(&control);
    engine::Ref<engine::Slider> self(slider);
    slider->onValueChanged.Add([owner, self, handler](float) {
        if (owner && self) (owner.get()->*handler)(*self.get());
    });
    return slider;
}

}  // namespace

void BuildSettingControl(engine::GameObject* panel, engine::TouchPad* pad) {
    if (!panel) return;
    auto* control = panel->AddComponent<SettingControl>();
    control->touchPad = pad;
    // A look speed of 0 would leave the view stuck.
    control->slider_roatation = Row(panel, "Look", UITextIds::kSettingLook, 90, *control,
                                    &SettingControl::SliderChange_RoationSensitive, 0.1f);
    control->slider_sound = Row(panel, "Sound", UITextIds::kSettingVolume, 20, *control,
                                &SettingControl::SliderChange_Sound, 0.0f);
    control->slider_androidDpi = Row(panel, "Dpi", UITextIds::kSettingDensity, -50, *control,
                                     &SettingControl::SliderChange_AndroidDpi, 0.0f);
    control->mTAndroidDpi =
        content::ui::MakeLabel(panel, "DpiValue", {{0.5f, 0.5f}, {250, -50}, {70, 44}}, "", 22, kWhite);
    SettingControl::ApplyStoredVolume();
}

namespace playerinfo {

void BuildPauseSettings() {
    // The pause menu's canvas is hidden when built, so it is found through the HUD, not by name.
    engine::GameObject* menu = nullptr;
    // The loop does not stop at a match, so the last canvas of that name wins.
    if (auto* hudObj = engine::GameObject::Find("UIGameDirector"))
        if (auto* hud = hudObj->GetComponent<UIGameDirector>())
            for (auto& canvas : hud->allCanvas)
                if (canvas && canvas->name == "Canvas-menu") menu = canvas.get();
    if (!menu) return;
    auto* node = menu->transform()->Find("SettingNode");
    engine::GameObject* panel = node ? node->gameObject() : nullptr;
    if (!panel) {
        // Without a pause menu of its own the scene keeps the panel closed.
        panel = content::ui::MakeImage(menu, "SettingNode", {{0.5f, 0.5f}, {0, 0}, {600, 420}},
                                       {0.08f, 0.08f, 0.1f, 0.85f})
                    ->gameObject();
        panel->SetActive(false);
    }
    engine::TouchPad* pad = nullptr;
    // If the look pad is not found, `pad` stays null and the sliders are built all the same.
    if (auto* go = engine::GameObject::Find("/Canvas-main/PlayerControl/LookPad"))
        pad = go->GetComponent<engine::TouchPad>();
    BuildSettingControl(panel, pad);
}

}  // namespace playerinfo

}  // namespace content
