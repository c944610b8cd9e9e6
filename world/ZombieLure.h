#pragma once
#include "creatures/AIAnimator.h"
#include "engine/Math.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

// How sandbags and signal shells take zombies from the player and give them back.
class ZombieLure {
public:
    ZombieLure() = delete;

    static constexpr float kRadius = 5.0f;
    // The repeated lure pass runs on frames whose number is a multiple of this.
    static constexpr int kPassFrames = 100;

    // The flag that marks a zombie as bound to a lure of one kind.
    using BoundFlag = bool AIAnimator::*;

    // A collider counts as a zombie when the topmost parent of its object is tagged "Zombie".
    static bool IsZombie(const engine::Collider* collider);
    // The zombie's state machine on the collider's own object; none for any other collider.
    static AIAnimator* ZombieBrain(const engine::Collider* collider);
    // Binds one zombie collider to `lure` unless it is already bound to a lure of that kind.
    static void Lure(const engine::Collider* collider, engine::GameObject* lure, BoundFlag bound);
    // Binds every free zombie within 5 of `center`.
    static void LurePass(const engine::Vector3& center, engine::GameObject* lure, BoundFlag bound);
    // Every zombie within 5 of `center` goes back to the player, passive.
    static void Release(const engine::Vector3& center, BoundFlag bound);
};
