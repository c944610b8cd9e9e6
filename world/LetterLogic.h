#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

// A letter spot: when it first comes alive it lays its letter on the ground at itself or at one of
// its points, chosen at random.
class LetterLogic : public engine::Behaviour {
public:
    static constexpr const char* kLetterPathPrefix = "Prefabs/Letter/L_";

    // The letter index, 0 to 9.
    int index = 0;

    void Start() override;

    // The point below `position` on the first solid collider within 100, or `position` itself.
    engine::Vector3 DetectGround(engine::Vector3 position) const;
};
