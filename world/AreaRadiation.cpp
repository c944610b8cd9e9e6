/*
 * Settles the zone on the terrain once at start, then lets trigger entry and exit start and stop a
 * repeating timer that drains the player's immunity.
 */
#include "world/AreaRadiation.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "player/AttributesManager.h"

namespace {

// The player has several colliders; only its character controller counts, so a player inside
// loses immunity once, not once per collider.
bool IsPlayerBody(engine::Collider* other) {
    return other && other->gameObject()->CompareTag("Player") &&
           dynamic_cast<engine::CharacterController*>(other) != nullptr;
}

}  // namespace

void AreaRadiation::Start() {
    engine::RaycastHit hit;
    const engine::GameObject* self = gameObject();
    if (!engine::Physics::Raycast(transform()->position(), engine::Math::Down, hit, 50.0f,
                                  engine::LayerMask::DefaultRaycastLayers,
                                  engine::QueryTriggerInteraction::UseGlobal, {self}))
        return;
    // A normal with y above 0.5 means ground tilted less than 60 degrees; anything steeper, or not
    // tagged as terrain, leaves the zone where it was placed.
    if (hit.normal.y > 0.5f && hit.collider && hit.collider->gameObject()->CompareTag("Terrain"))
        transform()->SetPosition(hit.point + engine::Vector3{0.0f, 0.1f, 0.0f});
}

void AreaRadiation::OnTriggerEnter(engine::Collider* other) {
    // The first loss comes 3 seconds after entry, so a 7 second stay costs two ticks, 10 immunity,
    // and a 2 second stay costs nothing.
    if (IsPlayerBody(other)) InvokeRepeating(&AreaRadiation::ImmunityDecrease, 3.0f, 3.0f);
}

void AreaRadiation::OnTriggerExit(engine::Collider* other) {
    if (IsPlayerBody(other)) CancelInvoke(&AreaRadiation::ImmunityDecrease);
}

void AreaRadiation::ImmunityDecrease() {
    if (auto* attributes = AttributesManager::mInstance)
        attributes->GetBasicRoleAttributes().immunity -= 5.0f;
}
