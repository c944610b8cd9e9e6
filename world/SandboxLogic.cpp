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
    if (!sceneItemControl || !sceneItemControl->sceneItem->GetProperty()) return 0;
    return sceneItemControl->sceneItem->GetProperty()->durability;
}

void SandboxLogic::BeAttack(int damage) {
    if (!sceneItemControl) return;
    auto* property = sceneItemControl->sceneItem->GetProperty();
    if (!property) return;
    if (property->durability > 0) {
        property->durability = std::max(0, property->durability - damage);
        return;
    }
    ZombieLure::Release(transform()->position(), &AIAnimator::isAttackSandbox);
    Destroy(gameObject());
}
