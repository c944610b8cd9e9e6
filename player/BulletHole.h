#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

// A mark left by a blow: sticks to the surface it lies on, fades late and goes.
class BulletHole : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> bulletHoleMesh;
    float lifetime = 28.0f;
    float startFadeTime = 10.0f;
    float timer = 0.0f;
    float fadeRate = 0.001f;
    engine::Color targetColor{0.0f};

    void Start() override;
    void Update() override;
};
