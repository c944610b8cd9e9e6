#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "world/WorldItemIds.h"

// A fellable tree: each blow lifts the trunk off the stump a little; when its strength is gone
// the trunk falls away from the player, its wood comes out 2 s later and the tree is gone 30 s
// after the fall.
class TreeLogic : public engine::Behaviour {
public:
    static constexpr int kWood = WorldItemIds::kWood;
    static constexpr float kDropDelay = 2.0f;
    static constexpr float kRemoveDelay = 30.0f;
    static constexpr float kPush = 3.0f;

    float blood = 100.0f;
    engine::Ref<engine::GameObject> tree_part;
    float cutLength = 0.34f;
    engine::Ref<engine::Transform> topPos;
    engine::Ref<engine::GameObject> collider_01, collider_02_01, collider_02_02;

    // A blow of `damage`; nothing once the tree has fallen.
    void Damaged(float damage);
    // One to three pieces of wood.
    void TreeStaffDrop();

private:
    void Fall();
};
