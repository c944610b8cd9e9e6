/*
 * Keeps a list of weapon objects with at most one switched on. The start-up choice and both
 * stepping methods go through SetActiveWeapon, which holds the bounds check and stores the index,
 * so an index outside the list changes nothing.
 */
#include "player/WeaponSystem.h"

#include "player/Weapon.h"

void WeaponSystem::Start() {
    weaponIndex = startingWeaponIndex;
    SetActiveWeapon(weaponIndex);
}

void WeaponSystem::SetActiveWeapon(int index) {
    if (index < 0 || index >= static_cast<int>(weapons.size())) return;
    weaponIndex = index;
    const auto& chosen = weapons[static_cast<size_t>(index)];
    if (chosen)
        if (auto* weapon = chosen->GetComponent<Weapon>()) weapon->StopBeam();
    // Everything goes off before the chosen object goes on, so an object listed twice still ends
    // up active.
    for (const auto& entry : weapons)
        if (entry) entry->SetActive(false);
    if (chosen) chosen->SetActive(true);
}

void WeaponSystem::NextWeapon() {
    int next = weaponIndex + 1;
    if (next >= static_cast<int>(weapons.size())) next = 0;
    SetActiveWeapon(next);
}

void WeaponSystem::PreviousWeapon() {
    int previous = weaponIndex - 1;
    // With three weapons, 0 steps back to 2. An empty list gives -1, which SetActiveWeapon turns
    // away.
    if (previous < 0) previous = static_cast<int>(weapons.size()) - 1;
    SetActiveWeapon(previous);
}

void WeaponSystem::Fire() {
    for (auto* weapon : GetComponentsInChildren<Weapon>()) weapon->Fire();
}
