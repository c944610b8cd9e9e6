#include "world/SandboxLogic.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "world/SceneItemControl.h"
#include "world/SceneItemProperty.h"

void SandboxLogic::Start() {
    sceneItemControl = gameObject()->GetComponent<SceneItemControl>();
}

int SandboxLogic::Durability() const {
    if (!sceneItemControl || !sceneItemControl->sceneItem->GetProperty()) return 0;
    return sceneItemControl->sceneItem->GetProperty()->durability;
}

void SandboxLogic::BeAttack(int damage) {
    if (!sceneItemControl) return;
    auto* property = sceneItemControl->sceneItem->GetProperty();
    if (property && property->durability > 0)
        property->durability = std::max(0, property->durability - damage);
}
