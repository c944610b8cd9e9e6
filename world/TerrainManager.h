#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "world/GroundType.h"

// Publishes the kind of ground under the player.
class TerrainManager : public engine::Behaviour {
public:
    // Reads the terrain's texture layers; off, only water is told apart.
    bool isOpenFootStep = false;
    GroundType cur_groundType = GroundType::grass;
    engine::Ref<engine::GameObject> m_player;

    void Start() override;
    void Update() override;
};
