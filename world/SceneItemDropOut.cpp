/*
 * Builds dropped items through a shared instance, tilting each one at random on top of this
 * object's own rotation.
 */
#include "world/SceneItemDropOut.h"

#include "engine/Transform.h"
#include "world/LooseItemBuilder.h"

void SceneItemDropOut::Awake() {
    mInstance = this;
}

void SceneItemDropOut::OnDestroy() {
    // A newer instance may have registered itself meanwhile, and its pointer must stay.
    if (mInstance == this) mInstance = nullptr;
}

bool SceneItemDropOut::ItemDrop(int id, SceneItemType type, int /*num*/, const ProtoData::BagItem& bagItem,
                                const engine::Vector3& position) {
    const engine::Quaternion rotation = LooseItemBuilder::RandomTilt(kTiltDegrees) * transform()->rotation();
    return LooseItemBuilder::Build(id, type, bagItem, position, rotation, engine::Math::Up * kPush) !=
           nullptr;
}
