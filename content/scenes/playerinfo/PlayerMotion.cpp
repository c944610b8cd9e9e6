/*
 * Equips the player object for movement and ties the HUD's touch controls to it. BuildPlayerMotion
 * sets up the motor, adds the ladder and look components, makes sure there is a main camera, then
 * creates the object that holds the JoyStickManager. Stick and pad events go through that manager,
 * while the jump and run buttons call the motor directly. The HUD nodes are looked up by absolute
 * path once, at build time, so a control missing at that moment stays unbound. Handlers that reach
 * a component hold it in a Ref and test it before the call.
 */
#include "content/scenes/playerinfo/PlayerMotion.h"

#include <memory>

#include "content/UiBuild.h"
#include "engine/Prefs.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "engine/ui/TouchButton.h"
#include "engine/ui/TouchJoystick.h"
#include "engine/ui/TouchPad.h"
#include "player/CharacterMotor.h"
#include "player/JoyStickManager.h"
#include "player/LadderPlayer.h"
#include "player/MobileMouseLook.h"
#include "ui/UITextIds.h"

namespace content::playerinfo {

using engine::GameObject;
using engine::Ref;

namespace {

constexpr const char* kHurtSound = "Sounds/action/BeAttack";

// Goes by tag, so a camera below the player with another tag is passed over; the first tagged one
// wins.
engine::Camera* MainCameraBelow(GameObject* player) {
    for (auto* camera : player->GetComponentsInChildren<engine::Camera>(true))
        if (camera->gameObject()->tag == "MainCamera") return camera;
    return nullptr;
}

// The motor and the look turn the main camera; a player built without one gets a plain one at
// the head.
engine::Camera* EnsureCamera(GameObject* player) {
    if (auto* camera = MainCameraBelow(player)) return camera;
    // With no child named "Head" the new camera hangs from the player's own transform.
    engine::Transform* head = player->transform()->Find("Head");
    auto* go = GameObject::Create("MainCamera");
    go->tag = "MainCamera";
    go->transform()->SetParent(head ? head : player->transform(), false);
    return go->AddComponent<engine::Camera>();
}

void SetUpMotor(CharacterMotor& motor) {
    // Standing speed; crouching lowers it to 2.
    motor.movement.maxForwardSpeed = 3.0f;
    motor.movement.maxSidewaysSpeed = 3.0f;
    motor.movement.maxBackwardsSpeed = 3.0f;
    // Assigning replaces the whole list, so a motor that already had footsteps ends up with these
    // four clips and no leftovers.
    motor.footstep_Sound = {
        std::make_shared<engine::AudioClip>("footstep_wet", 0.4f),
        std::make_shared<engine::AudioClip>("footstep_grass", 0.4f),
        std::make_shared<engine::AudioClip>("footstep_hard", 0.4f),
        std::make_shared<engine::AudioClip>("swim", 1.2f),
    };
    // Registered only while the path is free: a clip already there is kept, and building the scene
    // again adds no duplicate.
    if (!engine::Resources::Has<engine::AudioClip>(kHurtSound))
        engine::Resources::Register(kHurtSound, std::make_shared<engine::AudioClip>("BeAttack", 0.6f));
}

// The settings' look speed ("RotateFactor") is the pad's horizontal speed; the finger look turns
// the heading at that speed, its default of 8 giving the look's own 3.
constexpr float kRotateFactorDefault = 8.0f;
constexpr float kLookSensitivity = 3.0f;

// Scales linearly: a pad speed of 4 gives 3 * 4 / 8 = 1.5, and 16 gives 6. Only sensitivityX
// follows the setting.
void FollowLookSpeed(MobileMouseLook& look, const engine::TouchPad& pad) {
    look.sensitivityX = kLookSensitivity * pad.horizontalSpeed / kRotateFactorDefault;
}

void BindStickAndPad(JoyStickManager& manager, MobileMouseLook& look) {
    // The lambdas outlive this call, so they capture these Refs instead of the reference
    // parameters.
    Ref<JoyStickManager> bridge(&manager);
    Ref<MobileMouseLook> looking(&look);
    // Stick and pad are looked up independently, so a HUD with only one of them still gets that
    // one bound.
    if (auto* go = GameObject::Find("/Canvas-main/PlayerControl/Joystick")) {
        if (auto* stick = go->GetComponent<engine::TouchJoystick>()) {
            stick->onMoveStart.Add([bridge] {
                if (bridge) bridge->OnJoystickMoveStart();
            });
            stick->onMove.Add([bridge](engine::Vector2 move) {
                if (bridge) bridge->OnJoystickMove(move);
            });
            stick->onMoveEnd.Add([bridge] {
                if (bridge) bridge->OnJoystickMoveEnd();
            });
            // A static call, so this handler needs no Ref.
            stick->onUnshow.Add([] { JoyStickManager::Callback_JoystickUnshow(); });
        }
    }
    if (auto* go = GameObject::Find("/Canvas-main/PlayerControl/LookPad")) {
        if (auto* pad = go->GetComponent<engine::TouchPad>()) {
            // Has to come before FollowLookSpeed, which reads the speed back from the pad.
            pad->horizontalSpeed = engine::Prefs::GetFloat("RotateFactor", kRotateFactorDefault);
            FollowLookSpeed(look, *pad);
            // A speed changed on the settings screen counts from the next drag; the pad's events come
            // before the look's frame step.
            Ref<engine::TouchPad> self(pad);
            pad->onMove.Add([bridge, looking, self](engine::Vector2 move) {
                // The look and the manager are tested separately: losing the look does not keep
                // the move from the manager.
                if (looking && self) FollowLookSpeed(*looking, *self);
                if (bridge) bridge->OnTouchPadMove(move);
            });
            pad->onMoveEnd.Add([bridge] {
                if (bridge) bridge->OnTouchPadMoveEnd();
            });
        }
    }
}

// Binds a jump button that already exists but creates the run button itself, so each call adds
// another RunBtn. Without the ActionsWalking node neither is set up.
void BindButtons(CharacterMotor& motor) {
    GameObject* actions = GameObject::Find("/Canvas-main/ActionsWalking");
    if (!actions) return;
    Ref<CharacterMotor> target(&motor);
    if (auto* jump = actions->transform()->Find("JumpBtn")) {
        if (auto* button = jump->GetComponent<engine::Button>())
            button->onClick.Add([target] {
                if (target) target->WillJump();
            });
    }
    auto* run = content::ui::MakeImage(actions, "RunBtn", {{1.0f, 0.0f}, {-100, 300}, {84, 84}},
                                       {0.25f, 0.3f, 0.35f, 0.9f});
    content::ui::MakeTextLabel(run->gameObject(), "Text", {{0.5f, 0.5f}, {0, 0}, {84, 84}},
                               UITextIds::kRunBtn, 20, {1, 1, 1, 1});
    // Running lasts as long as the finger is down, so it needs separate down and up events; the
    // click used for jumping fires only once.
    auto* hold = run->gameObject()->AddComponent<engine::TouchButton>();
    hold->onDown.Add([target] {
        if (target) target->UIListen_WalkToRun();
    });
    hold->onUp.Add([target] {
        if (target) target->UIlistern_StopRun();
    });
}

}  // namespace

// Reuses a motor already on the player, but adds the ladder and look components without checking,
// so call it once per player.
void BuildPlayerMotion(GameObject* player) {
    auto* motor = player->GetComponent<CharacterMotor>();
    if (!motor) motor = player->AddComponent<CharacterMotor>();
    SetUpMotor(*motor);
    player->AddComponent<LadderPlayer>();
    auto* look = player->AddComponent<MobileMouseLook>();

    auto* camera = EnsureCamera(player);
    // Parented to the camera so that it moves with the view, which is why the camera must exist
    // first; it starts hidden.
    auto* effect = GameObject::Create("UnderWaterEffect");
    effect->transform()->SetParent(camera->transform(), false);
    effect->SetActive(false);

    // A root object, separate from the HUD node /Canvas-main/PlayerControl that ends in the same
    // name.
    auto* control = GameObject::Create("PlayerControl");
    auto* manager = control->AddComponent<JoyStickManager>();
    BindStickAndPad(*manager, *look);
    BindButtons(*motor);
}

}  // namespace content::playerinfo
