#include "world/WaterTrigger.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "player/CharacterMotor.h"
#include "player/PlayerInfo.h"

namespace {

// Where a river runs into the lake their volumes overlap: leaving one while still inside another
// is not leaving the water.
bool InsideOtherWater(const engine::Vector3& at, const engine::GameObject* self) {
    for (auto* c : engine::Physics::OverlapSphere(at, 0.05f, engine::LayerMask::DefaultRaycastLayers,
                                                  engine::QueryTriggerInteraction::Collide))
        if (c->gameObject() != self && c->gameObject()->CompareTag("Inwater")) return true;
    return false;
}

}  // namespace

void WaterTrigger::OnTriggerEnter(engine::Collider* other) {
    engine::GameObject* player = other->gameObject();
    if (player->tag != "Player") return;
    // Nobody swims crouched.
    if (auto* info = player->GetComponent<PlayerInfo>(); info && info->useCount % 2 == 1) info->CrawlDown();
    if (auto* motor = player->GetComponent<CharacterMotor>()) {
        motor->inWater = true;
        motor->StopRun();
    }
}

void WaterTrigger::OnTriggerExit(engine::Collider* other) {
    engine::GameObject* player = other->gameObject();
    if (player->tag != "Player") return;
    // Leaving through the bottom keeps the player swimming.
    if (player->transform()->position().y <= transform()->position().y) return;
    if (InsideOtherWater(player->transform()->position(), gameObject())) return;
    if (auto* motor = player->GetComponent<CharacterMotor>()) motor->inWater = false;
}
