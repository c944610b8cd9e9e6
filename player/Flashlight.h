#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// The held flashlight: a spot light switched by the use button, draining its own charge while lit.
// The charge is not the item's durability and starts afresh with every view.
class Flashlight : public engine::Behaviour {
public:
    bool isLight = false;
    int power = 0;
    engine::Ref<engine::GameObject> spotLight;

    void Start() override;
    void Update() override;
    void OpenLight();
    void PowerDown() { --power; }

private:
    void SetSpot(bool on) const;
};
