#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "world/Timer.h"

// Advances its particle systems and timers in real time, so they keep going while game time is
// slowed or stopped.
class TimeManager : public engine::Behaviour {
public:
    static inline TimeManager* mInstance = nullptr;

    std::vector<engine::Ref<engine::ParticleSystem>> particles;
    float deltaTime = 0.0f;
    double lastTime = 0.0;
    std::array<std::unique_ptr<Timer>, 3> timerArrs;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
