#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// A list of weapon objects of which one is active.
class WeaponSystem : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> weapons;
    int startingWeaponIndex = 0;
    int weaponIndex = 0;

    void Start() override;
    void SetActiveWeapon(int index);
    void NextWeapon();
    void PreviousWeapon();
    void Fire();
};
