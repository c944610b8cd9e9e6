#pragma once
#include <memory>

#include "engine/Behaviour.h"
#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

// The car of the boarding prototype: loses health in fast collisions.
class Car : public engine::Behaviour {
public:
    enum class carState { Strong = 0, Unable = 1, Driving = 2 };

    int carDamge = 30;
    int carHp = 300;
    int carPower = 100;
    int carSpeedMax = 20;
    int carSpeed = 0;
    bool isAlive = true;
    std::shared_ptr<engine::ObjectTemplate> explosion;
    std::shared_ptr<engine::AudioClip> ClashSound;
    engine::Ref<engine::AudioSource> Audiosource;

    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    // Leaves an explosion for 3 seconds; the car itself stays.
    void Destroy();
    void Cheer() { carPower = 100; }
    void Repair() { carHp = 300; }
};
