#pragma once
#include "engine/Behaviour.h"
#include "player/attackType.h"

// The fire button's meaning; nothing runs the aim check in play, so it stays `attack`.
class CameraRayCheckItemInfo : public engine::Behaviour {
public:
    static inline CameraRayCheckItemInfo* mInstance = nullptr;

    attackType at = attackType::attack;

    void Start() override;
    void OnDisable() override;
    void OnPickUp() {}
    // Filled in later: the aim check CheckingRay and its context button.
};
