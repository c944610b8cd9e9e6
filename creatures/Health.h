/*
 * Holds the hit-point state that ChangeHealth works on, beside the drop ranges and the refs to the
 * creature's other components. Damage and healing share one path, a signed amount added to
 * currentHealth, and dead records that the count once reached zero. The drop ranges start as
 * copies of the shared id constants, so a creature can carry its own table.
 */
#pragma once
#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "creatures/CreatureItemIds.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/MeshRenderer.h"

// Named without their headers, as the class just holds refs to them; code that calls into them
// needs the full types.
class AIAnimator;
class PigAndSheepAI;
class VisualRange;
class WanderAI;

// Hit points of a zombie, dog or farm animal: damage, the hit flash, death with the kill count,
// and a second later the drops from its own table and removal. Far from the player it switches
// the creature's behaviour off.
class Health : public engine::Behaviour {
public:
    // First item id and how many consecutive ids follow.
    using DropRange = CreatureItemIds::DropRange;

    static constexpr float kFarDistance = 160.0f;
    static constexpr float kDropDelay = 1.0f;
    static constexpr float kFlashSeconds = 0.1f;
    // Negative because ChangeHealth adds its amount: 100 with -30 leaves 70.
    static constexpr int kBarbedWireDamage = -30;

    Health();

    int startingHealth = 100;
    // Ceiling for healing: 90 plus 25 ends at 100, not 115.
    int maxHealth = 100;
    // Needs its starting value before the first hit: ChangeHealth with a damage amount on a count
    // of zero sets dead.
    int currentHealth = 0;
    bool makeExplosion = true;
    // Set by ChangeHealth and not cleared there, so healing above zero afterwards does not revive
    // the creature.
    bool dead = false;
    std::shared_ptr<engine::AudioClip> zombiadeath;
    // Empty means no pair was set, which differs from a pair of zeros.
    std::optional<std::array<int, 2>> dropNum;
    std::vector<int> FoodDropList;
    std::vector<int> OtherDropList;
    std::vector<DropRange> FoodDropList_TEMP;
    std::vector<DropRange> OtherDropList_TEMP;
    float time_Count = 0.0f;

    // The second number counts the first id too: {200101, 34} runs from 200101 to 200134. These
    // are per-creature copies; a changed value leaves CreatureItemIds as it is and falls outside
    // the table test on its constants.
    DropRange food_drop1 = CreatureItemIds::kFoodDrop1;
    DropRange food_drop4 = CreatureItemIds::kFoodDrop4;
    DropRange weapon_drop1 = CreatureItemIds::kWeaponDrop1;
    DropRange weapon_drop2 = CreatureItemIds::kWeaponDrop2;
    DropRange weapon_drop3 = CreatureItemIds::kWeaponDrop3;
    DropRange weapon_drop4 = CreatureItemIds::kWeaponDrop4;
    DropRange weapon_drop6 = CreatureItemIds::kWeaponDrop6;
    DropRange armor_drop1 = CreatureItemIds::kArmorDrop1;
    DropRange armor_drop3 = CreatureItemIds::kArmorDrop3;
    DropRange armor_drop4 = CreatureItemIds::kArmorDrop4;
    DropRange armor_drop5 = CreatureItemIds::kArmorDrop5;
    DropRange armor_drop6 = CreatureItemIds::kArmorDrop6;
    DropRange armor_drop7 = CreatureItemIds::kArmorDrop7;
    DropRange armor_drop8 = CreatureItemIds::kArmorDrop8;
    DropRange tool_drop1 = CreatureItemIds::kToolDrop1;
    DropRange tool_drop2 = CreatureItemIds::kToolDrop2;
    DropRange tool_drop3 = CreatureItemIds::kToolDrop3;
    DropRange tool_drop4 = CreatureItemIds::kToolDrop4;
    DropRange tool_drop5 = CreatureItemIds::kToolDrop5;
    DropRange staff_drop1 = CreatureItemIds::kStaffDrop1;
    DropRange staff_drop2 = CreatureItemIds::kStaffDrop2;
    DropRange staff_drop4 = CreatureItemIds::kStaffDrop4;

    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::MeshRenderer> skinnedMesh;
    engine::Ref<PigAndSheepAI> pigAndSheepAI;
    engine::Ref<AIAnimator> aiAnimator;
    engine::Ref<VisualRange> visualRange;
    engine::Ref<WanderAI> wanderAI;

    void Start() override;
    void Update() override;

    void ChangeHealth(int amount, bool isman);
    void ForBarbedWireDamege();
    void Die();
    void RigidbodyOff();
    void DestroyRigidbody();
    void SelfDestroyAndDropItem();
    void RamdonPriority();
    void DropListInit();
    void StopNavMeshAgent();

private:
    bool IsAnimal() const;
    bool IsZombie() const;
    bool KnockedBack() const;
    void SwitchBehaviour(bool on);
    engine::Routine Flash();

    engine::Color mSkinColor{1.0f};
    bool mCarriesKinematicBody = false;
};
