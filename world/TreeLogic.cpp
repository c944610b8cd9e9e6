/*
 * Takes blows until the strength runs out, then fells the tree once: Damaged reaches Fall, which
 * schedules the wood, gives the trunk physics and a push, and sets the removal time.
 */
#include "world/TreeLogic.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "world/GatherDrop.h"

void TreeLogic::Damaged(float damage) {
    if (blood <= 0.0f) return;
    blood = std::max(0.0f, blood - damage);
    // With the default cutLength a blow of 50 lifts the trunk by 0.34 * 50 * 0.01 = 0.17.
    if (tree_part) tree_part->transform()->Translate({0.0f, cutLength * damage * 0.01f, 0.0f}, true);
    if (blood <= 0.0f) Fall();
}

void TreeLogic::Fall() {
    // Weapons no longer take the fallen tree for a tree.
    for (auto* part : {collider_01.get(), collider_02_01.get(), collider_02_02.get()})
        if (part) part->tag = "Untagged";
    Invoke(&TreeLogic::TreeStaffDrop, kDropDelay);
    if (tree_part) {
        auto* body = tree_part->GetComponent<engine::Rigidbody>();
        if (!body) body = tree_part->AddComponent<engine::Rigidbody>();
        // A kinematic body ignores forces, so this precedes the push.
        body->SetIsKinematic(false);
        engine::Vector3 away{0.0f};
        if (auto* cam = engine::Camera::main()) away = cam->transform()->root()->forward();
        // Pushing at the top tips the trunk over; its own position serves when topPos is unset.
        const engine::Vector3 at = topPos ? topPos->position() : tree_part->transform()->position();
        body->AddForceAtPosition(away * kPush, at);
    }
    Destroy(gameObject(), kRemoveDelay);
}

void TreeLogic::TreeStaffDrop() {
    const int n = engine::Random::Range(1, 4);
    for (int i = 0; i < n; ++i) GatherDrop::Throw(kWood, SceneItemType::staff);
}
