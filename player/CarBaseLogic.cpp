/*
 * Runs a drivable car: the trigger zone and the camera's facing choose a state and icon, and a tap
 * on the icon starts driving, refuelling or repair. Update hands the input stored by UpdatedDrive
 * to CarControl and burns oil, once an ActiveFrom method has filled m_carData from the car table.
 * Crashes, zombie hits and water lower the durability kept there. When a crash or zombie hit finds
 * it at 0, CarBreak puts the driver out, lights a fire and schedules an explosion, which a repair
 * can still cancel.
 */
#include "player/CarBaseLogic.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "creatures/Health.h"
#include "data/GameDataKit.h"
#include "data/LanguageSeting.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Gui.h"
#include "inventory/UIBagDirector.h"
#include "player/CarControl.h"
#include "player/CharacterGlobleInfo.h"
#include "player/JoyStickManager.h"
#include "player/PlayerInfo.h"
#include "ui/PropLoadingBar.h"
#include "ui/UIGameDirector.h"
#include "world/SceneItemControl.h"
#include "world/UIRefreshDirector.h"

namespace {

constexpr float kIconHalfWidth = 0.03f;   // of the screen width
constexpr float kIconHalfHeight = 0.06f;  // of the screen width as well
constexpr float kFacing = 0.2f;
constexpr float kTriggerRadius = 5.0f;
constexpr float kSleepSeconds = 3.0f;
constexpr float kEngineSoundDelay = 2.8f;
constexpr float kFreezeSeconds = 0.1f;
constexpr float kExitLift = 2.5f;
constexpr int kBrokenAt = 20;

// Also looks at the rigidbody the collider belongs to, so an untagged child collider of a tagged
// body counts.
bool Tagged(const engine::Collider* c, const char* tag) {
    if (!c) return false;
    if (c->CompareTag(tag)) return true;
    auto* body = c->attachedRigidbody();
    return body && body->CompareTag(tag);
}

// Does nothing when the object is already in the wanted state, so it can be called every frame.
void Show(const engine::Ref<engine::GameObject>& obj, bool active) {
    if (obj && obj->activeSelf() != active) obj->SetActive(active);
}

// The row belongs to the shared table. Callers copy it into m_carData, so this car's oil and
// durability changes don't reach the table. An unknown id gives null.
std::shared_ptr<const ProtoData::TCar> CarRow(const std::string& id) {
    const auto& cars = GameDataKit::GetCarDictionary();
    auto it = cars.find(id);
    return it == cars.end() ? nullptr : it->second;
}

// The whole text must be a number: "50" passes, "50x" and an empty text fail.
bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end && !text.empty();
}

// Empty pieces are kept: "1,,60" gives three parts with an empty middle one. An empty text gives
// one empty part, so the result has at least one entry.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

}  // namespace

// References already set are kept; the lookups fill in the gaps. The player has to be found before
// its CharacterGlobleInfo can be read.
void CarBaseLogic::Awake() {
    if (!audiosource) audiosource = GetComponent<engine::AudioSource>();
    if (!carcontrol) carcontrol = GetComponent<CarControl>();
    if (!mRigidbody) mRigidbody = GetComponent<engine::Rigidbody>();
    if (!cam) cam = engine::Camera::main();
    if (!wheelCollider)
        if (auto* t = transform()->Find("wheelhubs")) wheelCollider = t->gameObject();
    if (!bottomBox)
        if (auto* t = transform()->Find("bottomBox")) bottomBox = t->gameObject();
    if (!m_player) m_player = engine::GameObject::FindWithTag("Player");
    if (m_player && !m_characterGlobleInfo)
        m_characterGlobleInfo = m_player->GetComponent<CharacterGlobleInfo>();
    if (!m_joystickManager)
        if (auto* control = engine::GameObject::Find("/PlayerControl"))
            m_joystickManager = control->GetComponent<JoyStickManager>();
    if (!player_pos) player_pos = engine::GameObject::Find("FPS Character_position");
    // The body stays free for 3 seconds so that the car can settle on the ground, then
    // RigidbodySleep parks it.
    Invoke(&CarBaseLogic::RigidbodySleep, kSleepSeconds);
    Show(wheelCollider, false);
}

void CarBaseLogic::Start() {
    // The car parks its own body; the world item's settling would stop a car being driven.
    if (auto* item = GetComponent<SceneItemControl>()) item->CancelInvoke(&SceneItemControl::RigidbodySleep);
    // The icon's trigger callbacks need this zone. A sphere collider already on the car is taken
    // as the zone and left as it is.
    if (!GetComponent<engine::SphereCollider>()) {
        auto* zone = gameObject()->AddComponent<engine::SphereCollider>();
        zone->SetIsTrigger(true);
        zone->SetRadius(kTriggerRadius);
    }
    if (audiosource) audiosource->SetEnabled(car_actived);
}

void CarBaseLogic::OnDestroy() {
    // A refuel or repair may still be running; its item has already left the hand and would be
    // lost with the car.
    GiveBackPendingItem();
}

// --- Every frame ---------------------------------------------------------------------------------

void CarBaseLogic::Update() {
    if (!m_carData || m_carData->id().empty()) return;
    if (!cam) cam = engine::Camera::main();
    CheckIconTap();
    Sink();
    if (audiosource) audiosource->SetEnabled(car_actived);
    // Tested after Sink, so durability lost this frame cuts the input and the engine in the same
    // frame. IsDrive stays set: the player keeps the seat until EndDrive.
    if (m_carData->durable() < 1 || m_carData->oilmass() <= 0) {
        inputTemp = {0.0f, 0.0f};
        car_actived = false;
    }
    const float speed = carcontrol ? carcontrol->Speed : 0.0f;
    if (carcontrol) {
        carcontrol->inputAxis = inputTemp;
        carcontrol->inputBrake = brakeTemp;
    }
    CalculateOilMass_Drive(speed);
    if (car_actived) CalculateOilMass_Actived(speed);
    Show(light, IsDrive);
}

// The point lies half a unit above the car's origin. Both callers check the camera first, so the
// zero result is not used as a position.
engine::Vector3 CarBaseLogic::IconScreenPoint() const {
    if (!cam) return engine::Vector3(0.0f);
    return cam->WorldToScreenPoint(transform()->position() + engine::Vector3(0.0f, 0.5f, 0.0f));
}

void CarBaseLogic::CheckIconTap() {
    if (mcarTriggerState == carTriggerState::notrigger || !cam) return;
    const engine::Vector3 p = IconScreenPoint();
    const float w = static_cast<float>(engine::Screen::width());
    // The first press inside the box acts and ends the loop; presses elsewhere on the screen are
    // passed over.
    for (const engine::Vector2& press : engine::EventSystem::PressesThisFrame()) {
        // Both half sizes scale with the width: on a screen 1000 pixels wide the box is 60 wide
        // and 120 high, centred on the icon point.
        const bool inside = press.x > p.x - kIconHalfWidth * w && press.x < p.x + kIconHalfWidth * w &&
                            press.y > p.y - kIconHalfHeight * w && press.y < p.y + kIconHalfHeight * w;
        if (!inside) continue;
        switch (mcarTriggerState) {
            case carTriggerState::good:
                StartDrive();
                break;
            case carTriggerState::oilless:
                StartTimedAction("Gas", &CarBaseLogic::CarAddOil, kTextNoGas);
                break;
            case carTriggerState::broken:
                StartTimedAction("Jack", &CarBaseLogic::CarRepair, kTextNoJack);
                break;
            case carTriggerState::notrigger:
                break;
        }
        return;
    }
}

// The named item must be in the hand, otherwise a tip is shown and nothing starts. It leaves the
// hand at once and waits in pendingItem until `finish` spends it or OnDestroy gives it back.
// isTouched blocks a second start until then.
void CarBaseLogic::StartTimedAction(const char* itemName, void (CarBaseLogic::*finish)(), int tipWithout) {
    if (isTouched) return;
    PlayerInfo* player = PlayerInfo::mInstance;
    if (!player || !player->tmp || player->tmp->name() != itemName) {
        if (UIGameDirector::mInstance)
            UIGameDirector::mInstance->ActiveTipInGame(LanguageSeting::GetString(tipWithout));
        return;
    }
    isTouched = true;
    // The bar is display alone: the work is done by the Invoke below after the same time, so a
    // missing template costs just the picture.
    if (auto bar = engine::Resources::Load<engine::ObjectTemplate>(PropLoadingBar::TemplatePath)) {
        if (auto* loading = engine::Instantiate(*bar)->GetComponent<PropLoadingBar>())
            loading->speed = kBarSeconds;
    } else {
        engine::Log::Warning("CarBaseLogic: no progress bar template");
    }
    Invoke(finish, kBarSeconds);
    // Taken before the next call, which uses up the held item.
    pendingItem = player->tmp;
    player->AttackFPSUseView();
}

void CarBaseLogic::Sink() {
    // Under the water line durability drops on every tenth frame: 100 goes to 70, 40, 10 and then
    // 0, where ChangeDurable stops it.
    if (transform()->position().y >= kWaterLine || engine::Time::frameCount % 10 != 0) return;
    if (m_carData->durable() >= 1) ChangeDurable(-30);
}

// From speed 5 up, one unit of oil goes per 3 seconds or so, which makes a full 100 last about 300
// seconds. Below that speed the timer keeps its value and carries on later.
void CarBaseLogic::CalculateOilMass_Drive(float speed) {
    if (speed < 5.0f || m_carData->oilmass() < 1) return;
    time_oil_drive += engine::Time::deltaTime;
    if (time_oil_drive > 3.0f) {
        m_carData->set_oilmass(m_carData->oilmass() - 1);
        time_oil_drive = 0.0f;
    }
}

// The slow burn of a running engine at speed 5 or less: one unit per 24 seconds, an eighth of the
// driving rate. Update calls it only while car_actived is set.
void CarBaseLogic::CalculateOilMass_Actived(float speed) {
    if (speed > 5.0f || m_carData->oilmass() < 1) return;
    time_oil_actived += engine::Time::deltaTime;
    if (time_oil_actived > 24.0f) {
        m_carData->set_oilmass(m_carData->oilmass() - 1);
        time_oil_actived = 0.0f;
    }
}

// The result stays within 0 to 100, so a loss of 30 from 10 ends at 0.
void CarBaseLogic::ChangeDurable(int delta) {
    m_carData->set_durable(std::clamp(m_carData->durable() + delta, 0, 100));
}

// --- The icon ------------------------------------------------------------------------------------

void CarBaseLogic::OnGUI() {
    if (mcarTriggerState == carTriggerState::notrigger || IsDrive || !cam) return;
    if (UIRefreshDirector::mInstance && UIRefreshDirector::mInstance->is_refresh) return;
    const engine::Vector3 p = IconScreenPoint();
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    const float size = 2.0f * kIconHalfWidth * w;
    // Gui counts y down from the top while the screen point counts up from the bottom, hence h -
    // p.y. On a screen 1000 pixels wide the picture is a 60 pixel square with its lower edge at
    // the icon point, the upper half of the tap box.
    engine::Gui::DrawTexture({p.x - kIconHalfWidth * w, (h - p.y) - kIconHalfHeight * w, size, size},
                             carTriggerStateIcon);
}

void CarBaseLogic::ChooseTriggerState() {
    const char* icon = nullptr;
    // Damage is tested before oil, so a damaged car with an empty tank asks for the jack first and
    // for gas once repaired.
    if (m_carData->durable() <= kBrokenAt) {
        mcarTriggerState = carTriggerState::broken;
        icon = kBrokenIconPath;
    } else if (m_carData->oilmass() <= 0) {
        mcarTriggerState = carTriggerState::oilless;
        icon = kOillessIconPath;
    } else {
        // Angles run from 0 to 360, so a lean of 10 degrees to the other side reads 350 and is
        // still upright. A car on its roof reads about 180 and counts as broken whatever its
        // durability.
        const float roll = transform()->localEulerAngles().z;
        const bool upright = roll < 70.0f || roll > 290.0f;
        mcarTriggerState = upright ? carTriggerState::good : carTriggerState::broken;
        icon = upright ? kGoodIconPath : kBrokenIconPath;
    }
    carTriggerStateIcon = engine::Resources::Load<engine::Texture2D>(icon);
}

void CarBaseLogic::OnTriggerEnter(engine::Collider* other) {
    if (Tagged(other, "Player")) UseWheels(true);
}

void CarBaseLogic::OnTriggerStay(engine::Collider* other) {
    if (IsDrive || !Tagged(other, "Player")) return;
    if (PlayerInfo::mInstance && PlayerInfo::mInstance->useCount % 2 == 1) return;
    if (!cam) cam = engine::Camera::main();
    bool faced = false;
    if (cam) {
        const engine::Vector3 car = transform()->position();
        const engine::Vector3 eye = cam->transform()->position();
        // Height is left out, and the offset is not normalized, so the product below is a distance
        // ahead. With a level view, a car 3 units in front gives 3, one directly beside gives 0
        // and one behind is negative.
        const engine::Vector3 d(car.x - eye.x, 0.0f, car.z - eye.z);
        faced = engine::Math::Dot(cam->transform()->forward(), d) > kFacing;
    }
    if (faced && UIGameDirector::mInstance && UIGameDirector::mInstance->curUIModle == UIModle::main)
        ChooseTriggerState();
    else
        mcarTriggerState = carTriggerState::notrigger;
}

void CarBaseLogic::OnTriggerExit(engine::Collider* other) {
    // An exit during a drive must not take away the wheels that StartDrive switched on.
    if (IsDrive || !Tagged(other, "Player")) return;
    mcarTriggerState = carTriggerState::notrigger;
    UseWheels(false);
}

// The two child objects swap places: the bottom box while nobody is near, the wheels while the
// player is in the zone or driving.
void CarBaseLogic::UseWheels(bool on) {
    Show(bottomBox, !on);
    Show(wheelCollider, on);
}

// --- Getting in and out --------------------------------------------------------------------------

void CarBaseLogic::SetPlayerBody(bool on) {
    if (!m_player) return;
    if (auto* head = m_player->GetComponentInChildren<engine::SphereCollider>(true)) head->SetEnabled(on);
    if (auto* controller = m_player->GetComponent<engine::CharacterController>()) controller->SetEnabled(on);
}

void CarBaseLogic::StartDrive() {
    if (IsDrive) return;
    // ActiveFromSaveData can start a drive without the player having entered the zone, so the
    // wheels are switched on here too.
    UseWheels(true);
    IsDrive = true;
    car_actived = true;
    mcarTriggerState = carTriggerState::notrigger;
    if (m_characterGlobleInfo) {
        m_characterGlobleInfo->isDrive = true;
        m_characterGlobleInfo->cur_carObj = gameObject();
        m_characterGlobleInfo->cur_carBase = this;
    }
    if (UIGameDirector::mInstance) UIGameDirector::mInstance->UIAction_Car();
    if (m_joystickManager) m_joystickManager->cur_moveActionType = MoveActionType::car;

    // Done before the move into the seat, since an active character controller would interfere
    // with the new position.
    SetPlayerBody(false);
    if (m_player && setObj) {
        m_player->transform()->SetParent(setObj->transform(), false);
        m_player->transform()->SetLocalPosition(engine::Vector3(0.0f));
        m_player->transform()->SetLocalRotation(engine::Math::Identity);
    }
    // A parked body is kinematic and would not answer to forces.
    if (mRigidbody) mRigidbody->SetIsKinematic(false);
    if (UIGameDirector::mInstance) UIGameDirector::mInstance->CarUI_On();

    if (audiosource) {
        audiosource->SetEnabled(true);
        audiosource->clip = engine::Resources::Load<engine::AudioClip>(kStartSoundPath);
        audiosource->loop = false;
        audiosource->Play();
    }
    // The start sound plays once; 2.8 seconds later the looping engine sound takes over.
    Invoke(&CarBaseLogic::ChangeCarSound, kEngineSoundDelay);
}

// Does nothing when nobody drives, so CarBreak can call it for a parked car as well.
void CarBaseLogic::EndDrive() {
    if (!IsDrive) return;
    IsDrive = false;
    if (mRigidbody) mRigidbody->SetIsKinematic(true);
    car_actived = false;
    if (m_characterGlobleInfo) {
        m_characterGlobleInfo->isDrive = false;
        m_characterGlobleInfo->cur_carObj = nullptr;
        m_characterGlobleInfo->cur_carBase = nullptr;
    }
    if (UIGameDirector::mInstance) UIGameDirector::mInstance->UIAction_Normal();
    if (m_joystickManager) m_joystickManager->cur_moveActionType = MoveActionType::normal;

    if (m_player) {
        engine::Transform* body = m_player->transform();
        const engine::Vector3 seat = setObj ? setObj->transform()->position() : body->position();
        // The lift of 2.5 puts the player above the seat, clear of the car, before the colliders
        // come back on. Without a seat object the player's current position is used.
        body->SetPosition(seat + engine::Vector3(0.0f, kExitLift, 0.0f));
        // Only the turn about the vertical axis is kept, so leaving a tilted car does not leave
        // the player tilted.
        body->SetRotation(engine::Math::Euler(0.0f, body->eulerAngles().y, 0.0f));
        if (player_pos) {
            // Parenting and then detaching ends with the player having no parent, as in the other
            // branch. True keeps the world position and rotation.
            body->SetParent(player_pos->transform(), true);
            player_pos->transform()->DetachChildren();
        } else {
            body->SetParent(nullptr, true);
        }
    }
    // Comes after the move, so the controller wakes up outside the car.
    SetPlayerBody(true);
    if (UIGameDirector::mInstance) UIGameDirector::mInstance->CarUI_Off();
}

void CarBaseLogic::UpdatedDrive(float dirction, bool brake, bool gasPress, bool backcar) {
    // Gas wins when both pedals are pressed: the drive value is 1 for gas, -1 for reverse alone
    // and 0 for neither. Update reads it on its next run.
    inputTemp = {dirction, gasPress ? 1.0f : (backcar ? -1.0f : 0.0f)};
    brakeTemp = brake;
}

void CarBaseLogic::RigidbodySleep() {
    // A car loaded from a save may already be driven when this delayed call comes, and parking it
    // then would stop it.
    if (mRigidbody && !IsDrive) mRigidbody->SetIsKinematic(true);
}

void CarBaseLogic::ChangeCarSound() {
    // The car may have been left or run dry during the start sound; then the loop does not begin.
    if (!audiosource || !car_actived) return;
    audiosource->clip = engine::Resources::Load<engine::AudioClip>(kEngineSoundPath);
    audiosource->loop = true;
    audiosource->Play();
}

// --- Records -------------------------------------------------------------------------------------

void CarBaseLogic::ActiveFromNewData(const std::string& _id) {
    // An id that is already set is kept, while the row is looked up by the argument either way.
    if (id.empty()) id = _id;
    auto row = CarRow(_id);
    if (!row) {
        engine::Log::Warning("CarBaseLogic: no car {} in the car table", _id);
        return;
    }
    *m_carData = *row;
}

void CarBaseLogic::ActiveFromSaveData(const ProtoData::SpecialData& _data, const std::string& _id) {
    if (id.empty()) id = _id;
    auto row = CarRow(_id);
    if (!row) {
        engine::Log::Warning("CarBaseLogic: no car {} in the car table", _id);
        return;
    }
    *m_carData = *row;
    // "drive,oil,durability": the durability itself comes from the record.
    const std::vector<std::string> parts = Split(_data.data(), ',');
    int drive = 0, oil = 0;
    // Two readable fields are enough: "1,80,55" gives drive 1 and oil 80, and the third part is
    // not read. If either number fails, the table's values stand and no drive starts.
    const bool sound = parts.size() >= 2 && ParseInt(parts[0], drive) && ParseInt(parts[1], oil);
    if (!sound) {
        engine::Log::Warning("CarBaseLogic: car {} has a damaged state \"{}\"; it starts as the table has it",
                             _data.specialid(), _data.data());
    } else {
        m_carData->set_durable(_data.dur());
        m_carData->set_oilmass(oil);
        if (parts[0] != "0") StartDrive();
    }
    // A car loaded at 0 counts as blasted at once, so collisions and zombie hits no longer affect
    // it. Above the water line it burns and explodes again after the delay; at or below it, it
    // stays as a wreck.
    if (m_carData->durable() <= 0) {
        IsCarBlast = true;
        if (transform()->position().y > kWaterLine) {
            SetOnFire(transform()->position());
            Invoke(&CarBaseLogic::CarExplosion, kBlastSeconds);
        }
    }
}

// --- Damage --------------------------------------------------------------------------------------

engine::Routine CarBaseLogic::ProtectCollision() {
    // OnCollisionEnter sets the flag before starting this wait, so the several contacts of one
    // crash cost durability once.
    co_await engine::WaitForSeconds{clock_collision};
    protected_collision = false;
}

void CarBaseLogic::OnCollisionEnter(const engine::Collision& collision) {
    if (IsCarBlast || !mRigidbody) return;
    const float v = engine::Math::Magnitude(mRigidbody->velocity());
    if (audiosource && clashSound && v > 3.0f) audiosource->PlayOneShot(clashSound);
    if (protected_collision) return;
    // The factor 3.6 turns metres per second into kilometres per hour. At v = 10 the comparison
    // uses 36, and a crash over the threshold costs a driven car 20 durability.
    if (v * 3.6f > carCrashSpeed_Threshold) {
        if (m_carData->durable() > 0 && IsDrive) {
            ChangeDurable(-static_cast<int>(2.0f * v));
            protected_collision = true;
            StartCoroutine(ProtectCollision());
        }
        // Also reached by a car that was already at 0, for instance from sinking: its next fast
        // collision breaks it.
        if (m_carData->durable() <= 0) {
            CarBreak(transform()->position(), collision.gameObject
                                                  ? collision.gameObject->transform()->position()
                                                  : engine::Vector3(0.0f));
            // A car that has just broken does not go on to ram the creature it hit.
            return;
        }
    }
    if (IsDrive && collision.gameObject &&
        (collision.gameObject->tag == "Zombie" || collision.gameObject->tag == "Animal"))
        RamCreature(collision);
}

void CarBaseLogic::RamCreature(const engine::Collision& collision) {
    engine::GameObject* creature = collision.gameObject;
    // Rotation is held for a tenth of a second so that the impact does not spin the car; the
    // delayed call frees it again.
    mRigidbody->SetFreezeRotation(true);
    Invoke(&CarBaseLogic::freezeRotationOff, kFreezeSeconds);
    const float s = engine::Math::Magnitude(mRigidbody->velocity());
    // The body added below also serves as a mark: while a creature has one, further contacts
    // neither hurt it again nor cost durability.
    if (s <= 0.1f || creature->GetComponent<engine::Rigidbody>()) return;

    auto* body = creature->AddComponent<engine::Rigidbody>();
    // A running agent would keep steering the creature against the physics push.
    if (auto* agent = creature->GetComponent<engine::NavMeshAgent>()) agent->SetEnabled(false);
    auto* animator = creature->GetComponentInChildren<engine::Animator>();
    // A creature whose animator uses the "zombie_1" controller gets no push; one without an
    // animator does.
    if (!animator || animator->controllerName() != "zombie_1") {
        const engine::Vector3 n =
            engine::Math::Normalize(creature->transform()->position() - transform()->position());
        // The direction has length 1, so at s = 10 the push is up to 40 sideways and 30 upwards,
        // both multiplied by `force`.
        body->AddForce(engine::Vector3(n.x * s * 4.0f, s * 3.0f, n.z * s * 4.0f) * force);
    }
    if (m_carData->durable() >= 1) ChangeDurable(-static_cast<int>(2.0f * s));
    if (auto* health = creature->GetComponent<Health>()) {
        // Damage grows with speed: at s = 10 the creature loses 200 health, against 20 durability
        // for the car.
        health->ChangeHealth(static_cast<int>(s * -20.0f), false);
        health->RigidbodyOff();
    }
}

void CarBaseLogic::freezeRotationOff() {
    if (mRigidbody) mRigidbody->SetFreezeRotation(false);
}

void CarBaseLogic::ZombieAttackCar(int zombieHurt) {
    if (IsCarBlast) return;
    // A fifth of the hurt, rounded down but at least 1: a hurt of 12 costs 2, and a hurt of 3
    // gives 0 here and so costs 1.
    const int d = static_cast<int>(zombieHurt * 0.2f);
    // Never below 0: a wreck saves as 0.
    m_carData->set_durable(std::max(0, m_carData->durable() - (d == 0 ? 1 : d)));
    if (m_carData->durable() <= 0) CarBreak(transform()->position());
}

void CarBaseLogic::CarBreak(engine::Vector3 pos, engine::Vector3) {
    // The driver is put out first, while the car is still whole; the explosion later destroys the
    // car with whatever is parented to it.
    EndDrive();
    if (fx_Explosion) engine::Instantiate(*fx_Explosion, pos, engine::Math::Identity);
    // From here on collisions and zombie hits return early, so the car does not break twice.
    IsCarBlast = true;
    SetOnFire(pos);
    Invoke(&CarBaseLogic::CarExplosion, kBlastSeconds);
}

void CarBaseLogic::SetOnFire(const engine::Vector3& pos) {
    auto fire = engine::Resources::Load<engine::ObjectTemplate>(kFirePath);
    if (!fire) {
        engine::Log::Warning("CarBaseLogic: no fire template {}", kFirePath);
        return;
    }
    engine::GameObject* flames = engine::Instantiate(*fire, pos, transform()->rotation());
    // As a child of the car the flames move with it and go when it is destroyed, and CarRepair
    // looks for the fire there. The local angles set next replace the rotation given at creation.
    flames->transform()->SetParent(transform(), true);
    flames->transform()->SetLocalEulerAngles({0.0f, 90.0f, 90.0f});
}

void CarBaseLogic::CarExplosion() {
    if (fx_Explosion) engine::Instantiate(*fx_Explosion, transform()->position(), engine::Math::Identity);
    // Destroying the car leads to OnDestroy, so a jack or gas can still in use goes back to the
    // bag.
    Destroy(gameObject());
}

// --- Refuel and repair ---------------------------------------------------------------------------

void CarBaseLogic::CarAddOil() {
    isTouched = false;
    // The gas is spent now; left here, it would be given back when the car is destroyed.
    pendingItem = nullptr;
    m_carData->set_oilmass(100);
}

void CarBaseLogic::CarRepair() {
    isTouched = false;
    pendingItem = nullptr;
    m_carData->set_durable(100);
    // A burning car still has its explosion scheduled; without the cancel it would blow up after
    // the repair.
    if (IsInvoking(&CarBaseLogic::CarExplosion)) {
        CancelInvoke(&CarBaseLogic::CarExplosion);
        // Only the car's own fire: the template's other effects stay.
        if (auto* fire = transform()->Find(kFireName)) DestroyImmediate(fire->gameObject());
    }
    const engine::Vector3 e = transform()->localEulerAngles();
    // Clearing pitch and roll sets an overturned car back on its wheels, so that
    // ChooseTriggerState no longer finds it tipped over.
    transform()->SetLocalEulerAngles({0.0f, e.y, 0.0f});
}

void CarBaseLogic::GiveBackPendingItem() {
    // Without a bag the item simply stays pending.
    if (!pendingItem || !UIBagDirector::mInstance) return;
    auto stack = std::make_shared<ProtoData::BagItem>();
    stack->set_id(pendingItem->id());
    stack->set_name(pendingItem->name());
    stack->set_type(pendingItem->type());
    stack->set_number(1);
    stack->set_durable(pendingItem->durable());
    stack->set_clip(pendingItem->clip());
    stack->set_fresh(999);
    stack->set_weight(pendingItem->weight());
    // Cleared before the stack is handed over, so the same item cannot be given back twice.
    pendingItem = nullptr;
    UIBagDirector::mInstance->GetProps(stack, UIBagDirector::shortCut_MAX);
}
