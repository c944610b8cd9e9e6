#include "world/WaterTrigger.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "player/CharacterMotor.h"
#include "player/PlayerInfo.h"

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
    if (auto* motor = player->GetComponent<CharacterMotor>()) motor->inWater = false;
}
