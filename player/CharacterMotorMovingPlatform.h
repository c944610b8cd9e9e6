#pragma once
#include <cstdint>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "player/MovementTransferOnJump.h"

// The ground the character rides and how it is followed.
struct CharacterMotorMovingPlatform {
    bool enabled = true;
    MovementTransferOnJump movementTransfer = MovementTransferOnJump::PermaTransfer;
    // Touched from above during the current move.
    engine::Ref<engine::Transform> hitPlatform;
    engine::Ref<engine::Transform> activePlatform;
    // The foot point in the platform's space and in world space.
    engine::Vector3 activeLocalPoint{0.0f};
    engine::Vector3 activeGlobalPoint{0.0f};
    engine::Quaternion activeLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Quaternion activeGlobalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // The platform and its placement when the foot point was taken: one that has not moved since
    // carries the character nowhere (the round trip through its space is not exact).
    engine::Ref<engine::Transform> rememberedPlatform;
    uint64_t rememberedStamp = 0;
    engine::Matrix4x4 lastMatrix{1.0f};
    engine::Vector3 platformVelocity{0.0f};
    bool newPlatform = false;
};
