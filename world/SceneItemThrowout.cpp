/*
 * Registers the active thrower as the shared instance and turns a throw into a tilted, pushed item
 * through LooseItemBuilder, reporting whether one was built.
 */
#include "world/SceneItemThrowout.h"

#include "engine/Transform.h"
#include "world/LooseItemBuilder.h"

void SceneItemThrowout::Awake() {
    mInstance = this;
}

void SceneItemThrowout::OnDestroy() {
    // A newer instance may have registered already, and its entry must stay.
    if (mInstance == this) mInstance = nullptr;
}

bool SceneItemThrowout::ItemThrow(int id, SceneItemType type, int /*num*/,
                                  const ProtoData::BagItem& bagItem) {
    const engine::Transform* t = transform();
    const engine::Vector3 position = t->position() + t->forward() * kAhead;
    const engine::Quaternion rotation = LooseItemBuilder::RandomTilt(kTiltDegrees) * t->rotation();
    return LooseItemBuilder::Build(id, type, bagItem, position, rotation, t->forward() * kPush) != nullptr;
}
