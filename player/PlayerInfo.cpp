/*
 * Runs the player's vitals, crouching and held view. The vitals live in the shared basic
 * attributes: timers and damage change them, and each Update shows them, limits them to 0 to 100,
 * checks for death and copies them into this object's fields. Crouching is a press count whose odd
 * values mean crouched, and it changes speed, capsule, hand and head position together. Held views
 * are instantiated from templates under the holder, after the previous view has been destroyed.
 */
#include "player/PlayerInfo.h"

#include <cmath>

#include "data/GameDataKit.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "inventory/UIBagDirector.h"
#include "player/AttributesManager.h"
#include "player/CharacterGlobleInfo.h"
#include "player/CharacterMotor.h"
#include "player/DeBuffControl.h"
#include "player/ItemSticker.h"
#include "player/JoyStickManager.h"
#include "player/Weapon.h"
#include "player/WeaponsAnimation.h"
#include "ui/Reminder.h"
#include "ui/UIDieDirector.h"
#include "ui/UIGameDirector.h"

namespace {

// Looked up at each use and null while there is no manager, so callers test the result.
Varnholt::BasicRoleAttributes* Basic() {
    return AttributesManager::mInstance ? &AttributesManager::mInstance->GetBasicRoleAttributes() : nullptr;
}

// The part of `amount` that defence lets through, truncated toward zero.
float ThroughDefence(double amount, float defend) {
    // A hit of 25 against defence 30 leaves 17.5, which becomes 17.
    return static_cast<float>(std::trunc(amount * (1.0 - static_cast<double>(defend) * 0.01)));
}

void SetAll(Varnholt::BasicRoleAttributes& b, float hp, float hunger, float drink, float vit,
            float immunity) {
    b.hp = hp;
    b.hunger = hunger;
    b.drink = drink;
    b.vit = vit;
    b.immunity = immunity;
}

}  // namespace

void PlayerInfo::Awake() {
    mInstance = this;
}

void PlayerInfo::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void PlayerInfo::Start() {
    controller = GetComponent<engine::CharacterController>();
    myHead = GetComponentInChildren<engine::SphereCollider>();
    mAudioSource = GetComponent<engine::AudioSource>();
    mMotorCS = GetComponent<CharacterMotor>();
    m_characterGlobleInfo = GetComponent<CharacterGlobleInfo>();
    livePoint = transform()->position();
    isDead = false;
    init();
    startTime = static_cast<float>(engine::Time::time);
    if (start && end) journeyLength = engine::Math::Distance(start->position(), end->position());
    // Never cancelled: they run on after death until the scene goes.
    InvokeRepeating(&PlayerInfo::HungerDown, 10.0f, 10.0f);
    InvokeRepeating(&PlayerInfo::WaterDown, 10.0f, 10.0f);
    InvokeRepeating(&PlayerInfo::HpUp, 1.0f, 10.0f);
    InvokeRepeating(&PlayerInfo::HpDown, 10.0f, 10.0f);
    InvokeRepeating(&PlayerInfo::ManualChange, 0.5f, 1.0f);
    // These are the standing and crouched head positions, which CrawlDown reads back as targets
    // for the glide.
    if (start) start->SetLocalPosition({0.0f, 0.6f, 0.0f});
    if (end) end->SetLocalPosition({0.0f, -0.6f, 0.6f});
}

void PlayerInfo::init() {
    auto* b = Basic();
    if (!b) return;
    std::shared_ptr<ProtoData::TPlayer> saved;
    // In a new game this stays null, so a stored record is not even asked for and the full vitals
    // apply.
    if (!GameDataKit::CheckIfNewGame()) saved = GameDataKit::GetPlayer();
    // A continued game without a player record starts from full vitals rather than from nothing.
    if (!saved) {
        SetAll(*b, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f);
        return;
    }
    b->hp = saved->health();
    b->hunger = saved->hunger();
    b->drink = saved->thirst();
    b->immunity = saved->immunity();
    b->vit = saved->manual();
}

void PlayerInfo::Update() {
    Footsteps();
    UIUpdate();
    // Limiting comes before the death check and the copy, so both see values from 0 to 100. The
    // HUD call above still gets the unlimited ones.
    Limit();
    // Hp stays at zero after death; the flag keeps Death from running again every frame.
    if (auto* b = Basic(); b && b->hp <= 0.0f && !isDead) Death();
    if (auto* b = Basic(); b && mMotorCS) mMotorCS->moveFactor = b->vit <= 10.0f ? 0.5f : 1.0f;
    MoveHead();
    UpdatePlayerAttribute();
}

void PlayerInfo::Footsteps() {
    const bool driving = m_characterGlobleInfo && m_characterGlobleInfo->isDrive;
    if (JoyStickManager::input == engine::Vector2(0.0f) || driving) return;
    // Time gathers only while the stick is held and survives a stop: 0.5 seconds before it and a
    // little over 0.3 after it complete one step.
    stepTime += engine::Time::deltaTime;
    if (stepTime <= 0.8f) return;
    // Reset even when no sound plays, so crouched walking saves up no step for standing up.
    stepTime = 0.0f;
    if (!crawldown && mAudioSource && !mAudioSource->isPlaying()) mAudioSource->Play();
}

void PlayerInfo::UIUpdate() {
    auto* b = Basic();
    auto* hud = UIGameDirector::mInstance;
    if (!b || !hud) return;
    hud->UpdateUIStatus_HP(b->hp / 100.0f);
    hud->UpdateUIStatus_Hunger(b->hunger / 100.0f);
    hud->UpdateUIStatus_Thirst(b->drink / 100.0f);
    hud->UpdateUIStatus_Immunity(b->immunity / 100.0f);
    hud->UpdateUIStatus_Manual(b->vit / 100.0f);
}

void PlayerInfo::Limit() {
    auto* b = Basic();
    if (!b) return;
    float* vitals[] = {&b->hp, &b->hunger, &b->drink, &b->immunity, &b->vit};
    for (float* v : vitals)
        if (*v > 100.0f) *v = 100.0f;
    for (float* v : vitals)
        if (*v <= 0.0f) *v = 0.0f;
}

void PlayerInfo::UpdatePlayerAttribute() {
    auto* b = Basic();
    if (!b) return;
    hp = b->hp;
    hunger = b->hunger;
    water = b->drink;
    infected = b->immunity;
    manual = b->vit;
}

void PlayerInfo::Hurt(int hurt) {
    if (auto* b = Basic()) {
        // Defence reduces only the hp loss; immunity drops by a fixed 2. Sound and HUD hint follow
        // even when there are no attributes.
        b->hp -= ThroughDefence(hurt, b->defend);
        b->immunity -= 2.0f;
    }
    if (mAudioSource && beAttackedSound) mAudioSource->PlayOneShot(beAttackedSound);
    if (UIGameDirector::mInstance) UIGameDirector::mInstance->TipsAttackUI();
}

void PlayerInfo::FromBarbedWireDamage() {
    // With defence 50 the wire costs 15 hp. Unlike Hurt, it leaves immunity alone.
    if (auto* b = Basic()) b->hp -= ThroughDefence(30, b->defend);
}

void PlayerInfo::Counthunger() {
    ++countHunger;
    // Four calls cost one point of hunger.
    if (countHunger % 4 != 0) return;
    if (auto* b = Basic()) b->hunger -= 1.0f;
}

void PlayerInfo::Death() {
    isDead = true;
    if (auto* debuffs = GetComponent<DeBuffControl>()) debuffs->AllRemoveDebuff();
    // The flag normally falls when the button is let go; a player who dies with it held needs it
    // cleared here.
    if (auto* weapon = GetComponentInChildren<Weapon>()) weapon->isfire = false;
    if (auto* reminder = GetComponent<Reminder>()) reminder->CancelReminder();
    if (UIDieDirector::mInstance) UIDieDirector::mInstance->PlayerDie();
}

void PlayerInfo::HungerDown() {
    // The test comes before the subtraction, so 0.5 can become -0.3 until the next Update lifts it
    // to zero.
    if (auto* b = Basic(); b && b->hunger >= 0.0f) b->hunger -= 0.8f;
}

void PlayerInfo::WaterDown() {
    if (auto* b = Basic(); b && b->drink >= 0.0f) b->drink -= 0.7f;
}

void PlayerInfo::HpUp() {
    // Exactly full, as the game has always had it: only a meal eaten just before the tick heals.
    if (auto* b = Basic(); b && b->hunger == 100.0f && b->hp < 100.0f) b->hp += 1.0f;
}

void PlayerInfo::HpDown() {
    // One empty vital costs as much as three: 5 hp per tick, so full hp lasts 20 ticks.
    if (auto* b = Basic(); b && (b->hunger <= 0.0f || b->drink <= 0.0f || b->immunity <= 0.0f)) b->hp -= 5.0f;
}

void PlayerInfo::ManualChange() {
    const bool running = mMotorCS && mMotorCS->isRuning;
    // Recovery stops above 98: 98 rises to 102, which Limit cuts to 100, while 99 stays as it is.
    if (auto* b = Basic(); b && (!running || crawldown) && b->vit <= 98.0f) b->vit += 4.0f;
}

void PlayerInfo::ImmunityZero() {
    if (auto* b = Basic(); b && b->immunity == 0.0f) b->hp -= 3.0f;
}

namespace {

constexpr float kStandSpeed = 3.0f;
constexpr float kCrouchSpeed = 2.0f;
constexpr float kStandHeight = 2.0f;
constexpr float kCrouchHeight = 1.0f;
constexpr float kStandRadius = 0.5f;
constexpr float kCrouchRadius = 0.8f;
constexpr float kHeadRoom = 1.0f;
constexpr float kStandUpLift = 0.4f;

// A view name comes from the save file: only a plain item name reaches the registry.
bool IsItemViewName(const std::string& name) {
    // The two hand names are refused because they are the empty-hand views this class places
    // itself, not items.
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos && name != "Hand" && name != "Hand_crawl";
}

}  // namespace

ItemSticker* PlayerInfo::Holder() const {
    // An assigned holder wins over the live ItemSticker. Both can be missing, so callers check for
    // null.
    return weaponsView ? weaponsView.get() : ItemSticker::mInstance;
}

void PlayerInfo::DestroyFirstView() const {
    auto* holder = Holder();
    if (!holder) return;
    if (auto* weapon = holder->GetComponentInChildren<Weapon>()) Destroy(weapon->gameObject());
}

void PlayerInfo::DestroyEveryView() const {
    auto* holder = Holder();
    if (!holder) return;
    for (auto* weapon : holder->GetComponentsInChildren<Weapon>()) Destroy(weapon->gameObject());
}

engine::GameObject* PlayerInfo::PlaceView(const std::string& path) const {
    auto* holder = Holder();
    auto view = engine::Resources::Load<engine::ObjectTemplate>(path);
    if (!holder || !view) {
        engine::Log::Warning("PlayerInfo: no held view {}", path);
        return nullptr;
    }
    auto* pose = view->Get<WeaponsAnimation>();
    // Checked on the template, so a failure leaves no half-made object behind. The weapon is
    // required because the destroy methods find views by it; a view without one would never be
    // removed.
    if (!pose || !view->Get<Weapon>()) {
        engine::Log::Warning("PlayerInfo: the held view {} lacks its weapon or its pose", path);
        return nullptr;
    }
    auto* go = engine::Instantiate(*view, engine::Math::Zero, engine::Math::Identity);
    go->transform()->SetParent(holder->transform(), true);
    // The pose is relative to the holder, so it is set after the parent.
    go->transform()->SetLocalPosition(pose->myVector);
    go->transform()->SetLocalEulerAngles(pose->myrotation);
    return go;
}

bool PlayerInfo::RoomOverhead() const {
    // The player's own capsule and head never count as a roof.
    engine::RaycastHit hit;
    // The ray goes up one unit from the object's position and ignores triggers, so a water or
    // ladder volume does not block standing up.
    return !engine::Physics::Raycast(transform()->position(), transform()->up(), hit, kHeadRoom,
                                     engine::LayerMask::DefaultRaycastLayers,
                                     engine::QueryTriggerInteraction::Ignore, {gameObject()});
}

void PlayerInfo::SetCrouchSettings(float speed, float height, float radius) {
    if (mMotorCS) {
        mMotorCS->movement.maxForwardSpeed = speed;
        mMotorCS->movement.maxSidewaysSpeed = speed;
        mMotorCS->movement.maxBackwardsSpeed = speed;
    }
    if (controller) {
        controller->SetHeight(height);
        controller->SetRadius(radius);
    }
}

void PlayerInfo::CanUseCount() {
    // A press under a low roof is not counted: the number stays odd and the player stays crouched.
    if (!(crawldown && !RoomOverhead())) ++useCount;
}

void PlayerInfo::CrawlDown() {
    if (mMotorCS && mMotorCS->inWater) return;
    // Starts the head's glide; MoveHead clears it on arrival.
    isCrawling = true;
    CanUseCount();
    // A refused attempt to stand also lands here, because the count stayed odd, and applies the
    // crouch again.
    if (useCount % 2 == 1) {
        crawldown = true;
        if (end) crawldownPosition = end->localPosition();
        CrawlHand();
        SetCrouchSettings(kCrouchSpeed, kCrouchHeight, kCrouchRadius);
        return;
    }
    if (!RoomOverhead()) return;
    // The object is raised before the capsule grows from height 1 back to 2, to make room for that
    // growth.
    transform()->SetPosition(transform()->position() + engine::Vector3(0.0f, kStandUpLift, 0.0f));
    crawldown = false;
    if (start) crawldownPosition = start->localPosition();
    // The count is even by now, so this call places the standing hand.
    AttackFPSUseView();
    SetCrouchSettings(kStandSpeed, kStandHeight, kStandRadius);
}

void PlayerInfo::CrawlHand() {
    if (UIBagDirector::mInstance) UIBagDirector::mInstance->EquipmentToBag(tmp);
    DestroyFirstView();
    PlaceView(std::string(kViewFolder) + "Hand_crawl");
}

void PlayerInfo::MoveHead() {
    if (!isCrawling || !Head) return;
    engine::Transform* head = Head->transform();
    head->SetLocalPosition(
        engine::Math::Lerp(head->localPosition(), crawldownPosition, 3.0f * engine::Time::deltaTime));
    // The glide covers a share of the remaining way each frame and only nears its target, so a
    // distance under 0.01 counts as arrival.
    if (engine::Math::Distance(head->localPosition(), crawldownPosition) < 0.01f) isCrawling = false;
}

void PlayerInfo::AttachFPSItemView(std::shared_ptr<ProtoData::EquipmentItem> data) {
    tmp = std::move(data);
    if (!tmp) {
        AttackFPSUseView();
        return;
    }
    const std::string path = std::string(kViewFolder) + tmp->name();
    // Name and template are checked before the old view is destroyed, so an item without a view
    // ends in the bare hand and not in an empty holder.
    if (!IsItemViewName(tmp->name()) || !engine::Resources::Has<engine::ObjectTemplate>(path)) {
        // The item stays in its slot; the hand shows bare.
        engine::Log::Warning("PlayerInfo: no held view for item {} named \"{}\"", tmp->id(), tmp->name());
        // Must be null before the next call, which passes tmp to DestroyFormHangHeld.
        tmp = nullptr;
        AttackFPSUseView();
        return;
    }
    DestroyFirstView();
    // The new weapon starts with the clip count kept in the item, so changing items does not
    // refill it.
    if (auto* view = PlaceView(path))
        if (auto* weapon = view->GetComponent<Weapon>()) weapon->currentAmmo = tmp->clip();
}

void PlayerInfo::AttackFPSUseView() {
    if (UIBagDirector::mInstance) UIBagDirector::mInstance->DestroyFormHangHeld(tmp);
    tmp = nullptr;
    // Every view goes, not just the first, so nothing is left beside the bare hand.
    DestroyEveryView();
    // A crouched player gets no standing hand; CrawlHand places the crawling one.
    if (useCount % 2 == 1) return;
    PlaceView(std::string(kViewFolder) + "Hand");
}

void PlayerInfo::EnterWaterNoEquip() {
    if (UIBagDirector::mInstance) UIBagDirector::mInstance->EquipmentToBag(tmp);
    // No hand is placed afterwards, so the holder stays empty in the water.
    DestroyFirstView();
}

void PlayerInfo::CrawlAnimation() {
    auto* animation = GetComponentInChildren<engine::Animation>();
    // A clip that is still playing is left to finish, so repeated calls do not restart it.
    if (animation && !animation->isPlaying()) animation->gameObject()->SendMessage("Fire", 1.0f);
}
