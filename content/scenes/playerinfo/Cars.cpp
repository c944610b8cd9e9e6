/*
 * Attaches driving behaviour to objects that other code has already made: the car control to the
 * tagged player, and three pedal components and two click handlers to the HUD. Each part is looked
 * up separately, so a missing one leaves the rest wired. Player and HUD must therefore exist
 * before BuildCars runs, since nothing here looks for them again.
 */
#include "content/scenes/playerinfo/Cars.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "player/PlayerCarControl.h"
#include "ui/UIActionBackButton.h"
#include "ui/UIActionBrakeButton.h"
#include "ui/UIActionGasButton.h"
#include "ui/UIGameDirector.h"

namespace content::playerinfo {

using engine::GameObject;

namespace {

// The component type is the template argument, so one lookup and one warning serve all three
// pedals.
template <typename T>
void AddTo(engine::Transform* panel, const char* name) {
    engine::Transform* button = panel->Find(name);
    if (button)
        button->gameObject()->AddComponent<T>();
    else
        engine::Log::Warning("Cars: no driving button {}", name);
}

void WireHud(UIGameDirector& hud) {
    if (hud.action_carObjs) {
        engine::Transform* panel = hud.action_carObjs->transform();
        AddTo<UIActionGasButton>(panel, "GasBtn");
        AddTo<UIActionBrakeButton>(panel, "BrakeBtn");
        AddTo<UIActionBackButton>(panel, "BackBtn");
    }
    if (hud.CarOnBtn) hud.CarOnBtn->onClick.Add(&hud, &UIGameDirector::OnMainCarOnBtnPressed);
    if (hud.CarOffBtn) hud.CarOffBtn->onClick.Add(&hud, &UIGameDirector::OnMainCarOffBtnPressed);
    // The gauge's fill shows the slider's value.
    if (hud.CarOilSlider)
        if (engine::Transform* fill = hud.CarOilSlider->transform()->Find("OilGauge/Fill")) {
            // The fill may have no Image, so the callback tests the reference before use. The
            // value is passed on unscaled: a slider at 0.25 sets a fill amount of 0.25.
            engine::Ref<engine::Image> image = fill->gameObject()->GetComponent<engine::Image>();
            hud.CarOilSlider->onValueChanged.Add([image](float v) {
                if (image) image->SetFillAmount(v);
            });
        }
}

}  // namespace

void BuildCars() {
    GameObject::Create("FPS Character_position");
    if (auto* player = GameObject::FindWithTag("Player"))
        player->AddComponent<PlayerCarControl>();
    else
        engine::Log::Warning("Cars: no player to drive");
    auto* root = GameObject::Find("UIGameDirector");
    // A missing object and an object without the component both give null here and share one
    // warning.
    if (auto* hud = root ? root->GetComponent<UIGameDirector>() : nullptr)
        WireHud(*hud);
    else
        engine::Log::Warning("Cars: no HUD for the driving buttons");
}

}  // namespace content::playerinfo
