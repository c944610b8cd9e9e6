/*
 * Hangs the first-person gear on the main camera and wires the action buttons to it.
 * BuildHeldItems finds the camera and the player by tag and the HUD's widgets by canvas path, so
 * they must exist before it runs. Without a camera it warns and stops; a missing player, button or
 * hand template only drops its own part. The ItemSticker on the holder is the shared piece: the
 * player's PlayerInfo and the HUD's UseButton both get the same one, while the taps go through one
 * UIPlayDirector.
 */
#include "content/scenes/playerinfo/HeldItems.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/ui/Button.h"
#include "engine/ui/TouchButton.h"
#include "player/CameraRayCheckItemInfo.h"
#include "player/ItemSticker.h"
#include "player/KwWalkSway.h"
#include "player/PlayerInfo.h"
#include "player/WeaponsAnimation.h"
#include "ui/UIPlayDirector.h"
#include "ui/UseButton.h"

namespace content::playerinfo {

using engine::GameObject;

namespace {

engine::Transform* MainCamera() {
    auto* go = GameObject::FindWithTag("MainCamera");
    return go ? go->transform() : nullptr;
}

// The torch lights the first light below the camera, so it comes before any view's own light.
void AddTorchLight(engine::Transform* camera) {
    // A light already below the camera is kept as it is, so building over a prepared camera adds
    // no second torch.
    if (camera->gameObject()->GetComponentInChildren<engine::Light>(true)) return;
    auto* go = GameObject::Create("TorchLight");
    go->transform()->SetParent(camera, false);
    go->transform()->SetSiblingIndex(0);
    auto* light = go->AddComponent<engine::Light>();
    light->type = engine::LightType::Point;
    light->color = {1.0f, 0.7f, 0.4f, 1.0f};
    light->range = 12.0f;
    // Starts dark: the light is only made ready here, and whoever lights the torch enables it.
    light->SetEnabled(false);
}

// An existing holder is returned untouched, so the audio source is added only to one made here.
GameObject* Holder(engine::Transform* camera) {
    if (auto* weapons = camera->Find("Weapons")) return weapons->gameObject();
    auto* go = GameObject::Create("Weapons");
    go->transform()->SetParent(camera, false);
    go->AddComponent<engine::AudioSource>()->playOnAwake = false;
    return go;
}

// The scene starts with the bare hand in the holder.
void PlaceHand(GameObject* holder) {
    auto hand =
        engine::Resources::Load<engine::ObjectTemplate>(std::string(PlayerInfo::kViewFolder) + "Hand");
    if (!hand) return;
    auto* go = engine::Instantiate(*hand, holder->transform());
    // The pose stored on the hand itself places it relative to the holder; a hand without
    // WeaponsAnimation stays where its template puts it.
    if (auto* pose = go->GetComponent<WeaponsAnimation>()) {
        go->transform()->SetLocalPosition(pose->myVector);
        go->transform()->SetLocalEulerAngles(pose->myrotation);
    }
}

// By the transform, which also finds the use button hidden until a use ray shows it.
engine::Button* Widget(const char* name) {
    auto* actions = GameObject::Find("/Canvas-main/ActionsWalking");
    auto* child = actions ? actions->transform()->Find(name) : nullptr;
    return child ? child->gameObject()->GetComponent<engine::Button>() : nullptr;
}

// The fire button fires while held (and its release brings a chainsaw's chain back); the use
// button also places, as the install ray shows only that one; the scope button zooms.
void BindButtons(UIPlayDirector& director, PlayerInfo* info) {
    if (auto* fire = Widget("FireBtn")) {
        // A plain click reports only a finished tap, so a touch button is added beside it to get
        // the press and the release separately.
        auto* hold = fire->gameObject()->AddComponent<engine::TouchButton>();
        hold->onDown.Add(&director, &UIPlayDirector::GenFireEvent);
        hold->onUp.Add(&director, &UIPlayDirector::OffFireEvent);
        hold->onUp.Add(&director, &UIPlayDirector::BackFireEvent);
    }
    if (auto* use = Widget("UseBtn")) {
        use->onClick.Add(&director, &UIPlayDirector::GenUseEvent);
        use->onClick.Add(&director, &UIPlayDirector::GenInstallEvent);
    }
    if (auto* install = Widget("InstallBtn"))
        install->onClick.Add(&director, &UIPlayDirector::GenInstallEvent);
    if (auto* scope = Widget("ScopeBtn")) scope->onClick.Add(&director, &UIPlayDirector::GenAWPEvent);
    // The closure outlives this call, so it holds a Ref and checks it on each tap; with no player
    // in the scene the button is bound but does nothing.
    engine::Ref<PlayerInfo> player(info);
    if (auto* crawl = Widget("CrawlBtn"))
        crawl->onClick.Add([player] {
            if (player) player->CrawlDown();
        });
}

}  // namespace

void BuildHeldItems() {
    engine::Transform* camera = MainCamera();
    if (!camera) {
        engine::Log::Warning("HeldItems: the scene has no main camera; the player holds nothing");
        return;
    }
    camera->gameObject()->AddComponent<CameraRayCheckItemInfo>();
    AddTorchLight(camera);

    GameObject* holder = Holder(camera);
    auto* sticker = holder->AddComponent<ItemSticker>();
    holder->AddComponent<KwWalkSway>();
    PlaceHand(holder);

    auto* player = GameObject::FindWithTag("Player");
    auto* info = player ? player->GetComponent<PlayerInfo>() : nullptr;
    if (info) info->weaponsView = sticker;

    auto* events = GameObject::Create("UIPlayDirector")->AddComponent<UIPlayDirector>();
    // Found by path, so the names must stay the ones BuildHud gives these two widgets.
    events->crossHairSprite = GameObject::Find("/Canvas-main/Crosshair");
    events->pickUpItemLabel = GameObject::Find("/Canvas-main/PickUpLabel");
    // BuildHud adds the UseButton before a holder exists, so its view can only be filled in here.
    if (auto* actions = GameObject::Find("/Canvas-main/ActionsWalking"))
        if (auto* useButton = actions->GetComponent<UseButton>()) useButton->weaponsView = sticker;
    BindButtons(*events, info);
}

}  // namespace content::playerinfo
