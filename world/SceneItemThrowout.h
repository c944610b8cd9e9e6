#pragma once
#include "bat/Save.pb.h"
#include "engine/Behaviour.h"
#include "world/SceneItemType.h"

// Throws a stack out as a world item two units ahead of this object, pushed the way it faces: items
// thrown from the bag and what felling, breaking and gathering yield.
class SceneItemThrowout : public engine::Behaviour {
public:
    static inline SceneItemThrowout* mInstance = nullptr;
    static constexpr float kAhead = 2.0f;
    static constexpr float kTiltDegrees = 10.0f;
    static constexpr float kPush = 5.0f;

    void Awake() override;
    void OnDestroy() override;

    // False, with a log line, when nothing was created; the caller then keeps the stack. `num` is
    // not used: the item carries the stack's own count.
    bool ItemThrow(int id, SceneItemType type, int num, const ProtoData::BagItem& bagItem);
};
