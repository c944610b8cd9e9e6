/*
 * Draws zombies to the sandbag both when they enter its trigger and in a repeated pass, which also
 * reaches those already near. Its strength is kept in the world item's record, not here.
 */
#include "world/SandboxLogic.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "world/SceneItemControl.h"
#include "world/SceneItemProperty.h"
#include "world/ZombieLure.h"

void SandboxLogic::Start() {
    sceneItemControl = GetComponent<SceneItemControl>();
    CommunicateWithPlayer();
}

void SandboxLogic::Update() {
    if (engine::Time::frameCount % ZombieLure::kPassFrames == 0) CommunicateWithPlayer();
}

void SandboxLogic::OnTriggerEnter(engine::Collider* other) {
    ZombieLure::Lure(other, gameObject(), &AIAnimator::isAttackSandbox);
}

void SandboxLogic::CommunicateWithPlayer() {
    ZombieLure::LurePass(transform()->position(), gameObject(), &AIAnimator::isAttackSandbox);
}

int SandboxLogic::Durability() const {
    return sceneItemControl ? sceneItemControl->Durability() : 0;
}

void SandboxLogic::BeAttack(int damage) {
    if (!sceneItemControl || !sceneItemControl->sceneItem->GetProperty()) return;
    // The blow that uses up the strength does not break the bag: at 10, a blow of 25 leaves 0, and
    // the next blow destroys it.
    if (Durability() > 0) {
        sceneItemControl->SetDurability(std::max(0, Durability() - damage));
        return;
    }
    // Zombies are released before the bag they were drawn to is destroyed.
    ZombieLure::Release(transform()->position(), &AIAnimator::isAttackSandbox);
    Destroy(gameObject());
}
