/*
 * Redirects zombies by rewriting the target, enemy type and bound flag in their AIAnimator. Lure
 * and LurePass set these for a lure object, and Release sets them back for the player. The caller
 * picks the flag through a member pointer, so one code path serves each kind of lure.
 */
#include "world/ZombieLure.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

bool ZombieLure::IsZombie(const engine::Collider* collider) {
    return collider && collider->transform()->root()->gameObject()->CompareTag("Zombie");
}

AIAnimator* ZombieLure::ZombieBrain(const engine::Collider* collider) {
    // The tag is read at the root but the component on the collider's own object, so a child
    // collider without an AIAnimator yields null.
    return IsZombie(collider) ? collider->gameObject()->GetComponent<AIAnimator>() : nullptr;
}

void ZombieLure::Lure(const engine::Collider* collider, engine::GameObject* lure, BoundFlag bound) {
    AIAnimator* brain = ZombieBrain(collider);
    // A bound zombie keeps its first lure of that kind, however often the pass repeats.
    if (!brain || brain->*bound) return;
    brain->enemyType = EnemyType1::Enemy1;
    brain->player = lure;
    brain->*bound = true;
}

void ZombieLure::LurePass(const engine::Vector3& center, engine::GameObject* lure, BoundFlag bound) {
    for (engine::Collider* c : engine::Physics::OverlapSphere(center, kRadius)) Lure(c, lure, bound);
}

void ZombieLure::Release(const engine::Vector3& center, BoundFlag bound) {
    engine::GameObject* player = engine::GameObject::FindWithTag("Player");
    for (engine::Collider* c : engine::Physics::OverlapSphere(center, kRadius)) {
        AIAnimator* brain = ZombieBrain(c);
        if (!brain) continue;
        brain->enemyType = EnemyType1::Enemy0;
        brain->player = player;
        brain->*bound = false;
    }
}
