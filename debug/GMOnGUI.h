#pragma once
#include "engine/Behaviour.h"

// Two developer buttons that add or take away coins.
class GMOnGUI : public engine::Behaviour {
public:
    int coinNum = 1000;

    void Awake() override;
    void OnGUI() override;
};
