#pragma once
#include "engine/Behaviour.h"
#include "engine/Math.h"

// A zombie that strolls through the start menu's scene.
class LobbyAI : public engine::Behaviour {
public:
    enum class PatrolType { TwoPiont = 0, RandomPiont = 1 };

    PatrolType enemyType = PatrolType::TwoPiont;
    float speed = 0.5f;
    float distancePiont = 5.0f;
    float wanderTime = 0.0f;
    float wanderTimeCount = 1.0f;
    engine::Vector3 spawnPoint{0.0f, 0.0f, 0.0f};

    // Filled in later: the agent, the animator and the walk between patrol targets.
};
