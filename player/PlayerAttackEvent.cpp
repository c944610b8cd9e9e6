/*
 * Registers the attack method by name and forwards its call to the weapon found up the hierarchy.
 */
#include "player/PlayerAttackEvent.h"

#include "player/Weapon.h"

PlayerAttackEvent::PlayerAttackEvent() {
    Method("PlayerAnimationAttack", &PlayerAttackEvent::PlayerAnimationAttack);
}

void PlayerAttackEvent::PlayerAnimationAttack() {
    if (auto* weapon = GetComponentInParent<Weapon>()) weapon->AttackEventAction();
}
