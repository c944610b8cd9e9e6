/*
 * Adds the moving details to a HUD that already stands: numbers and warning marks beside the vital
 * bars, the fade on the hit flash and the click sound. It reads the fill images and the flash node
 * from the director, so it must run after they are made. Annotate builds one read-out and returns
 * its label, which goes to UIPlayerPropertyShow.
 */
#include "content/scenes/playerinfo/HudWidgets.h"

#include "content/UiBuild.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "ui/UIAttackFade.h"
#include "ui/UIAudioManager.h"
#include "ui/UIGameDirector.h"
#include "ui/UIPlayerPropertyShow.h"
#include "ui/UIPropertyFade.h"

namespace content::playerinfo {

namespace {

constexpr engine::Vector2 kLeft{0.0f, 0.5f}, kRight{1.0f, 0.5f};

// Beside a vital bar: its value, and a mark that breathes while the value is low.
engine::Text* Annotate(const engine::Ref<engine::Image>& fill, const char* warning,
                       UIPropertyFade::P_type type) {
    // The fill's parent is the whole bar, so the mark and the value move and hide with it.
    auto* bar = fill->transform()->parent()->gameObject();
    if (warning) {
        // On a 220 unit bar the mark covers 228 to 242, and the value starts at 246.
        auto* mark = content::ui::MakeImage(bar, warning, {kRight, {22, 0}, {14, 14}}, {1, 1, 1, 1});
        mark->raycastTarget = false;
        mark->gameObject()->AddComponent<UIPropertyFade>()->t = type;
    }
    // Right of the mark, wide enough for seven digits and a point ("95.99998").
    return content::ui::MakeLabel(bar, "Value", {kLeft, {246, 0}, {72, 18}}, "", 14, {1, 1, 1, 1});
}

}  // namespace

void BuildHudWidgets(UIGameDirector& hud) {
    using P = UIPropertyFade::P_type;
    auto* show = engine::GameObject::Create("UIPlayerPropertyShow")->AddComponent<UIPlayerPropertyShow>();
    show->Text_HP = Annotate(hud.HPImg, "Warning", P::hp);
    show->Text_HU = Annotate(hud.hungerImg, "Warning", P::hunger);
    show->Text_DR = Annotate(hud.thirstImg, "Warning", P::thirst);
    show->Text_IM = Annotate(hud.immunityImg, "Warning", P::immunity);
    // Stamina has no warning mark: with a null name the type is never read, so hp is only a filler
    // here.
    show->Text_VI = Annotate(hud.manualImg, nullptr, P::hp);

    if (hud.tips_attackObj) hud.tips_attackObj->AddComponent<UIAttackFade>();

    auto* audio = engine::GameObject::Create("UIAudioManager")->AddComponent<UIAudioManager>();
    audio->audioClip_UIBtn = engine::Resources::Load<engine::AudioClip>("Sounds/UI/button");
}

}  // namespace content::playerinfo
