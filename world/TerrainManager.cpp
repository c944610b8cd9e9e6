/*
 * Looks up the player once at the start, then works out the ground kind every frame, first from
 * the terrain layers and then from a downward ray for water.
 */
#include "world/TerrainManager.h"

#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "world/TerrainSurface.h"

void TerrainManager::Start() {
    m_player = engine::GameObject::FindWithTag("Player");
}

void TerrainManager::Update() {
    if (!m_player) return;
    const engine::Vector3 position = m_player->transform()->position();
    // The layer index is cast as it is, so the terrain's layers must keep the order of GroundType.
    if (isOpenFootStep) cur_groundType = static_cast<GroundType>(TerrainSurface::GetMainTexture(position));
    // The player's own body is under the ray's start; only what lies below it counts.
    engine::RaycastHit hit;
    const engine::Physics::IgnoreList self{m_player.get()};
    // Cast after the layer reading so that water wins over it. The ray starts 2 above the player's
    // position and reaches 3 below.
    if (engine::Physics::Raycast(position + engine::Vector3{0.0f, 2.0f, 0.0f}, engine::Math::Down, hit, 5.0f,
                                 engine::LayerMask::DefaultRaycastLayers,
                                 engine::QueryTriggerInteraction::UseGlobal, self) &&
        hit.gameObject() && hit.gameObject()->name == "Water")
        cur_groundType = GroundType::water;
}
