/*
 * Drives a held item frame by frame: Update turns the fire flag into shots, throws or a beam, then
 * handles bursts, reloads and worn-out items. Fire spends ammunition and starts the animation but
 * hurts nothing; AttackEventAction resolves those hits with rays from the camera, while Beam deals
 * its own damage. The item record in PlayerInfo carries clip and durability, and each change made
 * here is passed to the bag director through StoreHeld. Start has to run first, since it finds the
 * camera, audio source and animation that the other methods use.
 */
#include "player/Weapon.h"

#include "creatures/Health.h"
#include "data/LanguageSeting.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "inventory/UIBagDirector.h"
#include "player/AttributesManager.h"
#include "player/PlayerInfo.h"
#include "ui/UIGameDirector.h"
#include "world/RockLogic.h"
#include "world/TreeLogic.h"
#include "world/TreeManager.h"

namespace {

std::shared_ptr<ProtoData::EquipmentItem> Held() {
    return PlayerInfo::mInstance ? PlayerInfo::mInstance->tmp : nullptr;
}

void StoreHeld(const std::shared_ptr<ProtoData::EquipmentItem>& item) {
    if (UIBagDirector::mInstance) UIBagDirector::mInstance->UpdateEquipmentArribute(item);
}

// Prefers the tree manager's camera and falls back to the main one; null when there is neither, in
// which case throws spawn nothing and blows are skipped.
engine::Transform* MainCameraTransform() {
    if (auto* eye = TreeManager::mInstance ? TreeManager::mInstance->CameraTransform() : nullptr) return eye;
    auto* camera = engine::Camera::main();
    return camera ? camera->transform() : nullptr;
}

// A null template yields null, so the single null entry that the effect lists hold by default
// spawns nothing.
engine::GameObject* Spawn(const Weapon::Template& t, const engine::Vector3& at,
                          const engine::Quaternion& rotation) {
    return t ? engine::Instantiate(*t, at, rotation) : nullptr;
}

}  // namespace

void Weapon::Start() {
    auto* hud = UIGameDirector::mInstance;
    if (isgun) {
        // Only a gun fetches the counter text; ShowClip does nothing while the text is null.
        if (hud) cilpText = hud->ShowClipCounter(true);
        ShowClip();
    } else {
        // One round lets a view without a clip pass the currentAmmo test in CheckRaycastFire; Fire
        // spends it unless infiniteAmmo is set.
        currentAmmo = 1;
        if (hud) hud->ShowClipCounter(false);
    }
    if (isattack) animaton = GetComponentInChildren<engine::Animation>();
    fireTimer = 0.0f;
    mAudioSource = GetComponent<engine::AudioSource>();
    if (!mAudioSource) {
        mAudioSource = gameObject()->AddComponent<engine::AudioSource>();
        mAudioSource->playOnAwake = false;
    }
    // Spots left unset fall back to the item's own transform, so effects and rays still have a
    // position to start from.
    if (!raycastStartSpot) raycastStartSpot = transform();
    if (!muzzleEffectsPosition) muzzleEffectsPosition = transform();
    if (!projectileSpawnSpot) projectileSpawnSpot = transform();
    if (!weaponModel) weaponModel = gameObject();
    if (!crosshairTexture) crosshairTexture = std::make_shared<engine::Texture2D>();
    m_camera = MainCameraTransform();
    handRenderer = GetComponentInChildren<engine::MeshRenderer>();
}

void Weapon::Update() {
    // Seconds between shots: a rateOfFire of 10 gives 0.1. A rate of zero would divide by zero, so
    // it gets 0.01 instead.
    actualROF = rateOfFire != 0.0f ? 1.0f / rateOfFire : 0.01f;
    // The bare hand is drawn only while its animation plays, and stays hidden if it has none.
    if (name() == "Hand(Clone)" && handRenderer) handRenderer->SetEnabled(animaton && animaton->isPlaying());
    fireTimer += engine::Time::deltaTime;
    if (type == WeaponType::Raycast && isfire) CheckRaycastFire();
    if (type == WeaponType::Projectile && isfire && fireTimer >= actualROF && canFire) CheckProjectileFire();
    CheckBurst();
    if (type == WeaponType::Beam) CheckBeam();
    // Only a gun holds a clip: every other view would spend ammunition on nothing.
    const bool wantsReload = currentAmmo <= 0 || engine::Input::GetButtonDown("Reload");
    // Comes after the firing checks, so the shot that empties the clip can trigger the reload in
    // the same frame.
    if (isgun && Held() && wantsReload && BagHolds(kAmmunitionId)) Reload();
    if (isfire) canFire = true;
    auto held = Held();
    // The torch is named because its durability is worn down by TorchLogic, whatever isdamaged
    // says. PlayerInfo needs no null test here, as Held returns an item only when the instance
    // exists.
    if ((isdamaged || name() == "Torch(Clone)") && held && held->durable() <= 0)
        PlayerInfo::mInstance->AttackFPSUseView();
}

void Weapon::CheckRaycastFire() {
    const bool animating = animaton && animaton->isPlaying();
    // A shot needs the interval to have passed, room left in the burst, ammunition, and an attack
    // animation that is not still playing from the last shot.
    if (fireTimer >= actualROF && burstCounter < burstRate && canFire && currentAmmo > 0 && isattack &&
        !animating)
        Fire();
    // Repeats every frame the button stays down, as the game has always had it.
    if (isfire && fireTimer >= actualROF && !BagHolds(kAmmunitionId) && currentAmmo <= 0 && isgun &&
        UIGameDirector::mInstance)
        UIGameDirector::mInstance->ActiveTipInGame(LanguageSeting::GetString(kNoAmmunitionText));
}

void Weapon::CheckProjectileFire() {
    const char* id = nullptr;
    if (name() == "Signal shell(Clone)") id = kSignalShellId;
    if (name() == "Sharp Stone(Clone)") id = kSharpStoneId;
    // Any other item name throws nothing.
    if (!id) return;
    // Read before Launch, so the answer tells what the bag held when the throw began.
    const bool more = BagHolds(id);
    Launch();
    // Lowering the flag makes one press throw one item. When the bag holds no more,
    // AttackFPSUseView is called instead.
    if (more)
        isfire = false;
    else if (PlayerInfo::mInstance)
        PlayerInfo::mInstance->AttackFPSUseView();
}

// Once burstRate shots are fired, holds further ones until burstPause has passed. With the
// defaults, the third shot brings the counter to 3 and the pause of 0 clears it in the same
// Update.
void Weapon::CheckBurst() {
    if (burstCounter < burstRate) return;
    burstTimer += engine::Time::deltaTime;
    if (burstTimer >= burstPause) {
        burstCounter = 0;
        burstTimer = 0.0f;
    }
}

void Weapon::CheckBeam() {
    if (isfire && beamHeat <= maxBeamHeat && !coolingDown) {
        Beam();
        // Lowered after each beam frame, so a lasting beam needs OnFire again before the next
        // Update; otherwise StopBeam removes it.
        isfire = false;
    } else {
        StopBeam();
    }
    // Two thresholds keep the beam from flickering at the limit: with a maximum of 1.0 it locks at
    // 1.0 and unlocks only once the heat has fallen to 0.5. Between the two, coolingDown keeps its
    // value.
    if (beamHeat >= maxBeamHeat)
        coolingDown = true;
    else if (beamHeat <= maxBeamHeat / 2.0f)
        coolingDown = false;
}

// Without a bag director the bag counts as empty, so nothing reloads.
bool Weapon::BagHolds(const char* id) const {
    return UIBagDirector::mInstance && UIBagDirector::mInstance->CheckExchageBagItemStatus(id);
}

void Weapon::ShowClip() const {
    auto held = Held();
    // Shows the clip count stored on the item, not currentAmmo.
    if (cilpText && held) cilpText->text = std::to_string(held->clip());
}

void Weapon::Fire() {
    if (auto held = Held(); isgun && held) {
        // The item's own count feeds the HUD and the bag, while currentAmmo below decides whether
        // the next shot may go off.
        held->set_clip(held->clip() - 1);
        StoreHeld(held);
        ShowClip();
    }
    fireTimer = 0.0f;
    // CheckBurst resets this counter; until then it blocks CheckRaycastFire once it reaches
    // burstRate.
    ++burstCounter;
    if (auto_ == Auto::Semi) canFire = false;
    if (!infiniteAmmo) --currentAmmo;
    FireAnimation();
    SpawnMuzzleEffect();
    SpitShell();
}

// Throws the projectile. Without a camera nothing is spawned, yet the ammunition, animation and
// sound are still spent.
void Weapon::Launch() {
    fireTimer = 0.0f;
    FireAnimation();
    ++burstCounter;
    if (auto_ == Auto::Semi) canFire = false;
    if (!infiniteAmmo) --currentAmmo;
    // Starts one unit ahead of the camera along this item's forward, which keeps the projectile
    // off the camera's own position.
    if (m_camera)
        for (int i = 0; i < shotPerRound; ++i)
            Spawn(projectile, m_camera->position() + transform()->forward() * 1.0f, m_camera->rotation());
    SpawnMuzzleEffect();
    SpitShell();
    if (mAudioSource) {
        mAudioSource->clip = fireSound;
        mAudioSource->Play();
    }
}

void Weapon::SpawnMuzzleEffect() {
    if (!makeMuzzleEffects || muzzleEffects.empty() || !muzzleEffectsPosition) return;
    // The index stays valid only as long as the integer Range excludes its upper bound; the empty
    // list was ruled out above.
    const auto& pick =
        muzzleEffects[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(muzzleEffects.size())))];
    Spawn(pick, muzzleEffectsPosition->position(), muzzleEffectsPosition->rotation());
}

void Weapon::SpitShell() {
    if (!spitShells || !shellSpitPosition) return;
    auto* go = Spawn(shell, shellSpitPosition->position(), shellSpitPosition->rotation());
    auto* body = go ? go->GetComponent<engine::Rigidbody>() : nullptr;
    if (!body) return;
    // With the defaults the push falls between 1.0 and 1.5.
    const float push = shellSpitForce + engine::Random::Range(0.0f, shellForceRandom);
    // The push is set along the shell's local x axis and turned into world space, so shells leave
    // in line with the spawn spot's rotation.
    body->AddForce(go->transform()->TransformDirection({push, 0.0f, 0.0f}), engine::ForceMode::Impulse);
    // Random spin goes either way around the base torque: a base of 0 and a spread of 1 gives -1
    // to 1 on x and y.
    const engine::Vector3 spin{
        shellSpitTorqueX + engine::Random::Range(-shellTorqueRandom, shellTorqueRandom),
        shellSpitTorqueY + engine::Random::Range(-shellTorqueRandom, shellTorqueRandom), 0.0f};
    body->AddTorque(go->transform()->TransformDirection(spin), engine::ForceMode::Impulse);
}

// Trades one ammunition item for a full clip. Rounds still in the clip are overwritten, not added:
// with a capacity of 12, reloading at 5 gives 12.
void Weapon::Reload() {
    if (UIBagDirector::mInstance) UIBagDirector::mInstance->DestroyFormBag(kAmmunitionId, 1);
    currentAmmo = ammoCapacity;
    if (auto held = Held()) {
        held->set_clip(ammoCapacity);
        StoreHeld(held);
    }
    // A negative timer holds fire during the reload: from -2.0, with an interval of 0.1, the next
    // shot is possible after 2.1 s.
    fireTimer = -reloadTime;
    ReloadAnimation();
    if (mAudioSource && reloadSound) mAudioSource->PlayOneShot(reloadSound);
    ShowClip();
}

void Weapon::Beam() {
    // Heat counts seconds of firing, so a maxBeamHeat of 1.0 allows about one second from cold.
    if (!infiniteBeam) beamHeat += engine::Time::deltaTime;
    engine::LineRenderer* line = nullptr;
    // The line object is built on the first beam frame and reused until StopBeam destroys it.
    if (!beamGO) {
        auto* go = engine::GameObject::Create(beamTypeName);
        go->transform()->SetParent(transform(), true);
        line = go->AddComponent<engine::LineRenderer>();
        beamGO = go;
    } else {
        line = beamGO->GetComponent<engine::LineRenderer>();
    }
    if (line) {
        if (beamMaterial) {
            line->material = beamMaterial;
            line->material->SetColor("_TintColor", beamColor);
        }
        line->startWidth = startBeamWidth;
        line->endWidth = endBeamWidth;
    }
    std::vector<engine::Vector3> points;
    engine::Vector3 start = raycastStartSpot ? raycastStartSpot->position() : transform()->position();
    engine::Vector3 direction = raycastStartSpot ? raycastStartSpot->forward() : transform()->forward();
    points.push_back(start);
    int reflections = 0;
    // The beam may start inside the player, whose own objects would otherwise stop it at once.
    const auto ignore = PlayerColliders();
    // Follows the beam leg by leg, each leg with the full range. It ends on a miss, at
    // maxReflections, when reflect is off, or on a surface without the required material. Five
    // reflections give at most six points: the start and five hits.
    for (;;) {
        // A miss ends where the ray would: at its start plus its direction times the range.
        engine::Vector3 end = start + direction * range;
        engine::RaycastHit hit;
        const bool struck =
            engine::Physics::Raycast(start, direction, hit, range, engine::LayerMask::DefaultRaycastLayers,
                                     engine::QueryTriggerInteraction::UseGlobal, ignore);
        if (struck) {
            end = hit.point;
            // The incoming direction needs the old start, so this has to come before start moves
            // to the hit point.
            direction = engine::Math::Normalize(engine::Math::Reflect(hit.point - start, hit.normal));
            start = hit.point;
            if (makeHitEffects) MakeHitEffects(hit);
            // Applied on every frame the beam touches the creature, so the total damage depends on
            // the frame rate.
            if (auto* health = hit.gameObject()->GetComponent<Health>()) health->ChangeHealth(-beamPower, 1);
            ++reflections;
        }
        points.push_back(end);
        if (!struck || reflections >= maxReflections || !reflect) break;
        // With no reflectionMaterial set, any surface reflects. The comparison is by pointer, so
        // an equal but separate material ends the beam.
        if (reflectionMaterial) {
            auto* renderer = FindMeshRenderer(hit.gameObject());
            if (!renderer || renderer->sharedMaterial() != reflectionMaterial) break;
        }
    }
    if (line) line->SetPositions(points);
    // Begins at 1 to put an effect on each bend and on the end; the start gets its own effect
    // below.
    for (size_t i = 1; i < points.size() && muzzleEffectsPosition; ++i)
        if (makeMuzzleEffects && !muzzleEffects.empty()) {
            const auto& pick = muzzleEffects[static_cast<size_t>(
                engine::Random::Range(0, static_cast<int>(muzzleEffects.size())))];
            Spawn(pick, points[i], muzzleEffectsPosition->rotation());
        }
    if (makeMuzzleEffects && !muzzleEffects.empty() && muzzleEffectsPosition) {
        const auto& pick = muzzleEffects[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(muzzleEffects.size())))];
        // Parented to the start spot so that the effect moves along with the item.
        if (auto* go = Spawn(pick, muzzleEffectsPosition->position(), muzzleEffectsPosition->rotation()))
            go->transform()->SetParent(raycastStartSpot, true);
    }
    // Beam runs every frame, so restarting a sound that is still playing would cut it to its first
    // instant.
    if (mAudioSource && !mAudioSource->isPlaying()) {
        mAudioSource->clip = fireSound;
        mAudioSource->Play();
    }
}

void Weapon::StopBeam() {
    // Cools at the rate it heats, one unit per second, and stops at zero.
    beamHeat = std::max(0.0f, beamHeat - engine::Time::deltaTime);
    if (mAudioSource) mAudioSource->Stop();
    if (beamGO) {
        Destroy(beamGO.get());
        beamGO = nullptr;
    }
}

void Weapon::FireAnimation() {
    // A running animation is left to finish, so calls that arrive meanwhile are dropped.
    if (!animaton || animaton->isPlaying()) return;
    animaton->gameObject()->SendMessage("Fire", actualROF);
}

void Weapon::ReloadAnimation() {
    for (auto* a : GetComponentsInChildren<engine::Animation>())
        a->gameObject()->SendMessage("Reloading", 1.0f);
}

void Weapon::UseAnimation() {
    if (auto* a = GetComponentInChildren<engine::Animation>()) a->gameObject()->SendMessage("Useing", 1.0f);
}

void Weapon::SoundPlay(const Clip& audioClip, int soundmath) {
    if (!mAudioSource) return;
    // The volume stays on the shared source: a sound that Launch or Beam plays afterwards keeps
    // the last level set here.
    mAudioSource->volume = soundmath == 1 ? 1.0f : 0.5f;
    mAudioSource->clip = audioClip;
    mAudioSource->Play();
}

void Weapon::ReduceDurability() {
    // Comes before the checks below, so a blow counts towards hunger even when the item cannot
    // wear or nothing is held.
    if (PlayerInfo::mInstance) PlayerInfo::mInstance->Counthunger();
    auto held = Held();
    if (!isdamaged || !held) return;
    held->set_durable(held->durable() - 1);
    StoreHeld(held);
}

void Weapon::Equipmentdamage() {
    if (PlayerInfo::mInstance) PlayerInfo::mInstance->AttackFPSUseView();
}

// Searches the object itself, then its children, then its ancestors from the nearest up, because a
// collider and its mesh often sit on different objects. Null if none has a renderer.
engine::MeshRenderer* Weapon::FindMeshRenderer(engine::GameObject* go) {
    if (!go) return nullptr;
    if (auto* own = go->GetComponent<engine::MeshRenderer>()) return own;
    if (auto* below = go->GetComponentInChildren<engine::MeshRenderer>(true)) return below;
    for (auto* t = go->transform()->parent(); t; t = t->parent())
        if (auto* above = t->gameObject()->GetComponent<engine::MeshRenderer>()) return above;
    return nullptr;
}

std::vector<const engine::GameObject*> Weapon::PlayerColliders() const {
    // The item's root usually is the player; the tagged object is added only if it differs, which
    // avoids a duplicate entry.
    std::vector<const engine::GameObject*> ignore{transform()->root()->gameObject()};
    if (auto* player = engine::GameObject::FindWithTag("Player"); player && player != ignore.front())
        ignore.push_back(player);
    return ignore;
}

void Weapon::AttackEventAction() {
    if (shotPerRound < 1 || !m_camera) return;
    // The player's own capsule and head never take a blow, wherever the camera sits in them.
    const auto ignore = PlayerColliders();
    for (int shot = 0; shot < shotPerRound; ++shot) {
        const engine::Vector3 direction = m_camera->forward();
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(m_camera->position(), direction, hit, range,
                                      engine::LayerMask::DefaultRaycastLayers,
                                      engine::QueryTriggerInteraction::UseGlobal, ignore)) {
            SoundPlay(nosomething, 0);
            continue;
        }
        engine::GameObject* struck = hit.gameObject();
        // Creatures come first: anything with Health takes the blow whatever the gathering
        // attributes are.
        if (auto* health = struck->GetComponent<Health>()) {
            health->ChangeHealth(-power, 1);
            SoundPlay(fireSound, 1);
            ReduceDurability();
        } else if (!AttributesManager::mInstance) {
            SoundPlay(nosomething, 0);
        } else {
            const auto& special = AttributesManager::mInstance->GetSpecialRoleAttributes();
            // Wood gathering wins over stone: while woodGather is above zero, a stone gives only
            // the miss sound, even with stoneGather set.
            if (special.woodGather > 0.0f) {
                if (struck->tag == "Tree")
                    StrikeTree(struck, special.woodGather);
                else
                    SoundPlay(nosomething, 0);
            } else if (special.stoneGather > 0.0f && struck->tag == "Stone") {
                StrikeStone(struck, hit, special.stoneGather);
            } else {
                SoundPlay(nosomething, 0);
            }
        }
        if (makeBulletHoles) MakeBulletHole(hit);
        if (makeHitEffects) MakeHitEffects(hit);
        if (auto* body = hit.rigidbody())
            body->AddForce(direction * (static_cast<float>(power) * forceMultiplier));
    }
}

void Weapon::StrikeTree(engine::GameObject* struck, float woodGather) {
    // Wear is charged before the tree is looked up, so the blow costs a point even when no
    // template can be loaded.
    ReduceDurability();
    TreeLogic* tree = struck->GetComponentInParent<TreeLogic>();
    // A tree without TreeLogic is plain scenery: it is swapped for the cuttable template in the
    // same place, and this same blow then damages the new tree.
    if (!tree) {
        auto cut = engine::Resources::Load<engine::ObjectTemplate>(kTreeCutPath);
        if (!cut) {
            engine::Log::Warning("Weapon: no template {}; the tree stays as it is", kTreeCutPath);
        } else {
            engine::Transform* t = struck->transform();
            auto* fresh = engine::Instantiate(*cut, t->position(), t->rotation());
            // Instantiate receives only position and rotation, so the scale is carried over
            // separately, before the old tree is destroyed.
            fresh->transform()->SetLocalScale(t->localScale());
            Destroy(struck);
            tree = fresh->GetComponent<TreeLogic>();
        }
    }
    if (tree) tree->Damaged(woodGather);
    SoundPlay(cutTree, 1);
}

void Weapon::StrikeStone(engine::GameObject* struck, const engine::RaycastHit& hit, float stoneGather) {
    ReduceDurability();
    auto* rock = struck->GetComponent<RockLogic>();
    // Added on the first blow and found again by later ones, so damage can build up on one
    // component.
    if (!rock) rock = struck->AddComponent<RockLogic>();
    rock->Damaged(stoneGather);
    if (auto sparks = engine::Resources::Load<engine::ObjectTemplate>(kDigSparksPath))
        engine::Instantiate(*sparks, hit.point, engine::Math::Euler(hit.normal));
    SoundPlay(cutstone, 1);
}

// Collects the holes of all matching groups and picks one at random, so a hole listed in two
// matching groups is twice as likely.
void Weapon::MakeBulletHole(const engine::RaycastHit& hit) {
    std::vector<Template> candidates;
    engine::GameObject* struck = hit.gameObject();
    for (const auto& group : bulletHoleGroups) {
        bool match = false;
        switch (bhSystem) {
            case BulletHoleSystem::Tag:
                match = group.tag == struck->tag;
                break;
            case BulletHoleSystem::Material: {
                auto* renderer = FindMeshRenderer(struck);
                match = renderer && renderer->sharedMaterial() == group.material;
                break;
            }
            case BulletHoleSystem::Physic_Material:
                match = group.physicMaterial.empty();
                break;
        }
        // A matching group with a null hole still counts as a candidate: it keeps the defaults out
        // and, if picked, leaves no mark.
        if (match) candidates.push_back(group.bulletHole);
    }
    if (candidates.empty()) candidates = defaultBulletHoles;
    if (candidates.empty()) return;
    const auto& pick =
        candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    // Turns the template's up axis onto the surface normal so that the hole lies flat on what was
    // hit.
    Spawn(pick, hit.point, engine::Math::FromToRotation(engine::Math::Up, hit.normal));
}

// Unlike bullet holes, every listed effect is spawned, not one at random.
void Weapon::MakeHitEffects(const engine::RaycastHit& hit) {
    for (const auto& effect : hitEffects)
        Spawn(effect, hit.point, engine::Math::FromToRotation(engine::Math::Up, hit.normal));
}
