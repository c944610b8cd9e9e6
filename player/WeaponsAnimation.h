#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"

// On the root of every view: its pose under the holder and four clips played to a duration.
class WeaponsAnimation : public engine::Behaviour {
public:
    WeaponsAnimation();

    std::string shoot = "Shoot";
    std::string combat = "Combat";
    std::string fell = "Fell";
    std::string reload = "Reload";
    float FireAnimationSpeed = 1.0f;
    engine::Vector3 myVector{0.0f};
    engine::Vector3 myrotation{0.0f};

    void Shoot(float shootTime);
    void Combat(float CombatTime);
    void Fell(float FellTime);
    void Reload(float ReloadTime);
};
