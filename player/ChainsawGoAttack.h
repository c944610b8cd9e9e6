#pragma once
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

class Weapon;

// The chainsaw's blade: slides out while the fire button is held, back when it is let go.
class ChainsawGoAttack : public engine::Behaviour {
public:
    bool isCrawling = false;
    engine::Ref<engine::Transform> start;
    engine::Ref<engine::Transform> end;
    engine::Vector3 crawldownPosition{0.0f};
    engine::Ref<Weapon> chainsawWeapon;

    void Update() override;
    void ChainGo();
    void ChainBack();
};
