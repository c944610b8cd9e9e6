#pragma once
#include <limits>

#include "engine/Math.h"
#include "engine/physics/CollisionFlags.h"

// Speeds, accelerations and velocities of the character motor.
struct CharacterMotorMovement {
    float maxForwardSpeed = 10.0f;
    float maxSidewaysSpeed = 10.0f;
    float maxBackwardsSpeed = 10.0f;
    float maxGroundAcceleration = 30.0f;
    float maxAirAcceleration = 20.0f;
    // Positive downwards.
    float gravity = 10.0f;
    float maxFallSpeed = 20.0f;
    int collisionFlags = engine::Above;
    // What the last step achieved, never more than it asked for.
    engine::Vector3 velocity{0.0f};
    // Velocity of the ground taken over on leaving it.
    engine::Vector3 frameVelocity{0.0f};
    engine::Vector3 hitPoint{0.0f};
    engine::Vector3 lastHitPoint{std::numeric_limits<float>::infinity(), 0.0f, 0.0f};
};
