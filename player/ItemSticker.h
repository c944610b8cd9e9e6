#pragma once
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "player/EquipType.h"

class Weapon;

// The holder under the first-person camera, parent of the one held view. It routes the play
// buttons to the view: fire to the weapon (and a chainsaw's blade), use and install to the view's
// rays, scope to the camera's field of view.
class ItemSticker : public engine::Behaviour {
public:
    static inline ItemSticker* mInstance = nullptr;

    EquipType equipType = EquipType::None;
    bool Primary = false;
    int ItemIndex = 0;
    engine::Vector3 RotationOffset{0.0f};
    // Scope presses since the holder came alive.
    int useCount = 0;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void HandleOnFire();
    void HandleOffFire();
    void HandleOnUse();
    void HandleOnInstall();
    void HandleOnAWP();
    void HandleBackFire() {}
    void Fire();
    void AttackWeapon() {}

private:
    Weapon* FirstWeapon() const;
    void RouteFire(bool down);
    bool mSubscribed = false;
};
