#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// The one relay between the horror nights and the creatures below it.
class ZombieIncident : public engine::Behaviour {
public:
    static inline ZombieIncident* mInstance = nullptr;
    static constexpr const char* kManagerName = "ZombieAIManager";

    bool isStart = false;
    engine::Ref<engine::GameObject> zombieAIManager;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Whether an incident runs in this scene.
    static bool IsRunning() { return mInstance && mInstance->isStart; }

    void StartEvent() { isStart = true; }
    void EventBack() { isStart = false; }
    void AttackMan();
    void SeeFarther();
    void MoreRefresh();
    void AnimalAttack();
    void InTheNight();
};
