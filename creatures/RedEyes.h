#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/render/Light.h"

class VisualRange;

// A zombie's eyes glow while its sight is longer than normal.
class RedEyes : public engine::Behaviour {
public:
    engine::Ref<VisualRange> zombieEvent;
    std::vector<engine::Ref<engine::Light>> spawnList;
    bool isOn = true;
    float time_Count = 0.0f;

    void Start() override;
    void Update() override;
    void LightOn();
    void LightOff();
};
