#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

class SceneItemControl;

// An installed sandbag: zombies near it attack it instead of the player; its item durability is
// its strength.
// Filled in later: the lure passes (on start, every 100th frame, on entering its trigger).
class SandboxLogic : public engine::Behaviour {
public:
    engine::Ref<SceneItemControl> sceneItemControl;
    std::string name = "Sandbag";

    void Start() override;
    // A zombie's blow; `damage` is the zombie's attack power.
    // Filled in later: a blow on a worn sandbag breaks it and releases the zombies near it.
    void BeAttack(int damage);
    // The item durability; 0 without a world item.
    int Durability() const;
};
