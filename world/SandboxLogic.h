#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

class SceneItemControl;

// An installed sandbag: zombies within 5 attack it instead of the player; its item durability is
// its strength, and a blow on a worn sandbag breaks it and gives the zombies near it back.
class SandboxLogic : public engine::Behaviour {
public:
    engine::Ref<SceneItemControl> sceneItemControl;
    std::string name = "Sandbag";

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;

    // A zombie's blow; `damage` is the zombie's attack power.
    void BeAttack(int damage);
    // One lure pass over the zombies within 5.
    void CommunicateWithPlayer();
    // The item durability; 0 without a world item.
    int Durability() const;
};
