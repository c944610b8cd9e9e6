/*
 * Lets only colliders tagged Player through and passes their entry, with the player's object, and
 * their exit on to npcBase; with npcBase unset, both are dropped.
 */
#include "creatures/NPCCollider.h"

#include "creatures/NPCBase.h"
#include "engine/physics/Collider.h"

namespace {

bool IsPlayer(const engine::Collider* other) {
    return other && other->gameObject() && other->gameObject()->CompareTag("Player");
}

}  // namespace

void NPCCollider::OnTriggerEnter(engine::Collider* other) {
    if (IsPlayer(other) && npcBase) npcBase->OnPlayerEnter(other->gameObject());
}

void NPCCollider::OnTriggerExit(engine::Collider* other) {
    if (IsPlayer(other) && npcBase) npcBase->OnPlayerLeft();
}
