#pragma once
#include "bat/Save.pb.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "world/SceneItemType.h"

// Turns a bag stack into a temporary world item (InitType 2) that falls, can be picked up and is
// gone after 900 s. The drop and the throw services differ only in where they place it.
class LooseItemBuilder {
public:
    LooseItemBuilder() = delete;

    // Drugs, food, weapons, armour, tools, cars and materials; collections, seeds and other kinds
    // have no world item of their own.
    static bool HasBuilder(SceneItemType type);

    // The item carries the whole stack (its count, durability, freshness and rounds), so picking
    // it up gives back what left the bag. None, with a log line, when the kind has no builder or
    // the item no template; the caller then keeps the stack.
    static engine::GameObject* Build(int id, SceneItemType type, const ProtoData::BagItem& stack,
                                     const engine::Vector3& position, const engine::Quaternion& rotation,
                                     const engine::Vector3& push);

    // A random tilt of at most `degrees` about each axis.
    static engine::Quaternion RandomTilt(float degrees);
};
