/*
 * Hurts nearby zombies in one sweep at start, then adds a small trigger that hurts zombies and the
 * player on entry. Each of these contacts also lowers the durability kept by the item control on
 * the same object, which has to be fetched before the sweep so the first hits count as wear.
 */
#include "world/BarbedWireLogic.h"

#include <algorithm>

#include "creatures/Health.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "player/DeBuffControl.h"
#include "player/PlayerInfo.h"
#include "world/SceneItemControl.h"
#include "world/ZombieLure.h"

namespace {

Health* ZombieHealth(const engine::Collider* c) {
    return ZombieLure::IsZombie(c) ? c->gameObject()->GetComponent<Health>() : nullptr;
}

}  // namespace

int BarbedWireLogic::Durability() const {
    return sceneItemControl ? sceneItemControl->Durability() : 0;
}

void BarbedWireLogic::Wear() {
    // A positive durability also proves the item control exists, so it needs no null check here.
    // The clamp stops at zero: 20 minus 30 is stored as 0.
    if (Durability() > 0) sceneItemControl->SetDurability(std::max(0, Durability() - kWear));
}

void BarbedWireLogic::PlayHit() const {
    engine::AudioSource::PlayClipAtPoint(engine::Resources::Load<engine::AudioClip>(kHitSoundPath),
                                         transform()->position());
}

void BarbedWireLogic::Start() {
    sceneItemControl = GetComponent<SceneItemControl>();
    for (engine::Collider* c : engine::Physics::OverlapSphere(transform()->position(), kSweepRadius))
        if (Health* health = ZombieHealth(c)) {
            health->ForBarbedWireDamege();
            Wear();
        }
    auto* trigger = gameObject()->AddComponent<engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetSize(engine::Vector3(kTriggerSize));
}

void BarbedWireLogic::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    if (Health* health = ZombieHealth(other)) {
        health->ForBarbedWireDamege();
        PlayHit();
    } else if (other->transform()->root()->gameObject()->CompareTag("Player")) {
        engine::GameObject* player = other->transform()->root()->gameObject();
        if (auto* info = player->GetComponent<PlayerInfo>()) info->FromBarbedWireDamage();
        PlayHit();
        // Draws below 30 out of 100 start bleeding, so about three entries in ten do.
        if (engine::Random::Range(0, 100) < kBleedChance)
            if (auto* debuff = other->gameObject()->GetComponentInParent<DeBuffControl>())
                debuff->BleedDamage();
    } else {
        // Anything else passes through without sound or wear.
        return;
    }
    Wear();
}
