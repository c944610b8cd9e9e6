/*
 * Declares a held item's settings, its running state and the actions on both. Settings such as
 * rate of fire, beam limits and effect templates are public fields with defaults, while timers,
 * counters and heat change as Update runs. OnFire merely raises isfire; the next Update reads it,
 * and the private Check methods pick Fire, Launch or Beam according to type.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/Auto.h"
#include "player/BulletHoleSystem.h"
#include "player/PlayerItemIds.h"
#include "player/PlayerTextIds.h"
#include "player/SmartBulletHoleGroup.h"
#include "player/WeaponType.h"

namespace engine {
// A forward declaration is enough, as hits are only passed by reference here.
struct RaycastHit;
}

// The component on every held view, the bare hands included: the fire flag the fire button sets,
// the per-frame decision to fire, throws, the beam, reloading from the bag, the HUD clip counter and
// wear. The damage itself comes from the hit frame of the view's clip (AttackEventAction).
class Weapon : public engine::Behaviour {
public:
    static constexpr const char* kAmmunitionId = PlayerItemIds::kAmmunition;
    static constexpr const char* kSignalShellId = PlayerItemIds::kSignalShell;
    static constexpr const char* kSharpStoneId = PlayerItemIds::kSharpStone;
    static constexpr int kNoAmmunitionText = PlayerTextIds::kNoAmmunitionTip;
    static constexpr const char* kTreeCutPath = "Prefabs/ItemPrefab/Collection/Tree_Cut";
    static constexpr const char* kDigSparksPath = "Prefabs/Particle/ProjectilesEffect/ImpactHoles/Dig sparks";

    using Template = std::shared_ptr<const engine::ObjectTemplate>;
    using Clip = std::shared_ptr<engine::AudioClip>;

    // Lets blows wear the item down and lets Update react when its durability reaches zero.
    bool isdamaged = false;
    bool isgun = false;
    // Needed for raycast firing; without it Start does not look up the animation either.
    bool isattack = false;
    engine::Ref<engine::Button> drive;
    engine::Ref<engine::GameObject> seat;
    // Origin of blows and throws, set in Start.
    engine::Ref<engine::Transform> m_camera;
    WeaponType type = WeaponType::Projectile;
    Auto auto_ = Auto::Full;
    engine::Ref<engine::GameObject> weaponModel;
    engine::Ref<engine::Transform> raycastStartSpot;
    Template projectile;
    engine::Ref<engine::Transform> projectileSpawnSpot;
    bool reflect = true;
    // Null lets the beam bounce off any surface.
    std::shared_ptr<const engine::Material> reflectionMaterial;
    int maxReflections = 5;
    std::string beamTypeName = "laser_beam";
    // Measured in seconds of continuous beam, since heat grows by the frame time.
    float maxBeamHeat = 1.0f;
    bool infiniteBeam = false;
    std::shared_ptr<engine::Material> beamMaterial;
    engine::Color beamColor{1.0f, 0.0f, 0.0f, 1.0f};
    float startBeamWidth = 0.5f;
    float endBeamWidth = 1.0f;
    float beamHeat = 0.0f;
    // Set at full heat and cleared at half of it; no beam fires meanwhile.
    bool coolingDown = false;
    // Exists only while a beam is drawn; null tells Beam to build a new line.
    engine::Ref<engine::GameObject> beamGO;
    // Health taken by one hit of AttackEventAction; multiplied by forceMultiplier it is also the
    // push on a rigid body.
    int power = 80;
    float forceMultiplier = 10.0f;
    int beamPower = 1;
    // Limits each ray, so every leg of a reflected beam gets the full length.
    float range = 9999.0f;
    float rateOfFire = 10.0f;
    // Seconds between shots, derived from rateOfFire in every Update; setting it directly has no
    // lasting effect.
    float actualROF = 0.1f;
    // Seconds since the last shot; negative during a reload.
    float fireTimer = 0.0f;
    bool infiniteAmmo = false;
    int ammoCapacity = 12;
    int shotPerRound = 1;
    // Gates raycast firing and triggers the reload at zero. The held item keeps its own clip count
    // beside it.
    int currentAmmo = 0;
    float reloadTime = 2.0f;
    bool showCurrentAmmo = true;
    float accuracy = 80.0f;
    float currentAccuracy = 0.0f;
    float accuracyDropPerShot = 1.0f;
    float accuracyRecoverRate = 0.1f;
    // Shots allowed before burstPause applies. At the default pause of 0 the counter clears at
    // once and firing goes on unbroken.
    int burstRate = 3;
    float burstPause = 0.0f;
    int burstCounter = 0;
    float burstTimer = 0.0f;
    bool recoil = true;
    float recoilKickBackMin = 0.1f;
    float recoilKickBackMax = 0.3f;
    float recoilRotationMin = 0.1f;
    float recoilRotationMax = 0.25f;
    float recoilRecoveryRate = 0.01f;
    bool spitShells = false;
    Template shell;
    float shellSpitForce = 1.0f;
    // Upper end of a random extra push, added to shellSpitForce for each shell.
    float shellForceRandom = 0.5f;
    float shellSpitTorqueX = 0.0f;
    float shellSpitTorqueY = 0.0f;
    float shellTorqueRandom = 1.0f;
    engine::Ref<engine::Transform> shellSpitPosition;
    bool makeMuzzleEffects = true;
    // The default null entry passes the empty check but spawns nothing.
    std::vector<Template> muzzleEffects{nullptr};
    engine::Ref<engine::Transform> muzzleEffectsPosition;
    bool makeHitEffects = true;
    std::vector<Template> hitEffects{nullptr};
    bool makeBulletHoles = true;
    BulletHoleSystem bhSystem = BulletHoleSystem::Tag;
    std::vector<SmartBulletHoleGroup> bulletHoleGroups;
    // Used only when no group in bulletHoleGroups matches the surface.
    std::vector<Template> defaultBulletHoles;
    bool showCrosshair = true;
    std::shared_ptr<engine::Texture2D> crosshairTexture;
    int crosshairLength = 10;
    int crosshairWidth = 4;
    float startingCrosshairSize = 10.0f;
    float currentCrosshairSize = 0.0f;
    Clip fireSound;
    Clip reloadSound;
    Clip nosomething;
    Clip cutTree;
    Clip cutstone;
    bool canFire = true;
    engine::Ref<engine::Animation> animaton;
    // Raised by OnFire. A beam frame lowers it, and so does a throw while the bag holds more;
    // raycast firing leaves it up.
    bool isfire = false;
    engine::Ref<engine::MeshRenderer> handRenderer;
    engine::Ref<engine::AudioSource> mAudioSource;
    // Null until Start fetches it for a gun.
    engine::Ref<engine::Text> cilpText;

    void Start() override;
    void Update() override;

    void Fire();
    void Launch();
    void Beam();
    void StopBeam();
    void Reload();
    void FireAnimation();
    void ReloadAnimation();
    void UseAnimation();
    // A soundmath of 1 plays at full volume, any other value at half.
    void SoundPlay(const Clip& audioClip, int soundmath);
    void ReduceDurability();
    // Static, as it depends only on the object passed in; accepts null and then returns null.
    static engine::MeshRenderer* FindMeshRenderer(engine::GameObject* go);
    void OnFire() { isfire = true; }
    void Equipmentdamage();
    // The hit frame of a swing or shot: rays from the main camera against creatures, trees and
    // stones.
    void AttackEventAction();

private:
    void CheckRaycastFire();
    void CheckProjectileFire();
    void CheckBurst();
    void CheckBeam();
    bool BagHolds(const char* id) const;
    void ShowClip() const;
    void SpawnMuzzleEffect();
    void SpitShell();
    void StrikeTree(engine::GameObject* struck, float woodGather);
    void StrikeStone(engine::GameObject* struck, const engine::RaycastHit& hit, float stoneGather);
    void MakeBulletHole(const engine::RaycastHit& hit);
    void MakeHitEffects(const engine::RaycastHit& hit);
    // Objects that rays must pass through: the item's root and the tagged player.
    std::vector<const engine::GameObject*> PlayerColliders() const;
};
