/*
 * Passes a farm animal's bite, registered as Zarvo, to the PigAndSheepAI that Start takes from the
 * parent unless one is already set.
 */
#include "creatures/AnimalEvents.h"

#include "creatures/PigAndSheepAI.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

AnimalEvents::AnimalEvents() {
    Method("Zarvo", &AnimalEvents::Zarvo);
}

void AnimalEvents::Start() {
    if (aiAnimator) return;
    if (auto* parent = transform()->parent())
        aiAnimator = parent->gameObject()->GetComponent<PigAndSheepAI>();
}

void AnimalEvents::Zarvo() {
    if (aiAnimator) aiAnimator->AnimalAttack();
}
