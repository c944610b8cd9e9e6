#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/render/Light.h"

class PigAndSheepAI;

// A farm animal's eyes glow while it has joined a horror-night incident.
class ZombieEyes : public engine::Behaviour {
public:
    engine::Ref<PigAndSheepAI> animalScript;
    std::vector<engine::Ref<engine::Light>> spawnList;
    bool isOn = true;

    void Start() override;
    void Update() override;
    void LightOn();
    void LightOff();
};
