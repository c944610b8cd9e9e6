#pragma once
#include "bat/Save.pb.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "world/SceneItemType.h"

// Drops a stack as a world item at a point with a small tilt and a push upwards: the loot of a
// dying creature.
class SceneItemDropOut : public engine::Behaviour {
public:
    static inline SceneItemDropOut* mInstance = nullptr;
    static constexpr float kTiltDegrees = 20.0f;
    static constexpr float kPush = 5.0f;

    void Awake() override;
    void OnDestroy() override;

    // False, with a log line, when nothing was created (a kind without a world item, an item
    // without a template). `num` is not used: the item carries the stack's own count.
    bool ItemDrop(int id, SceneItemType type, int num, const ProtoData::BagItem& bagItem,
                  const engine::Vector3& position);
};
