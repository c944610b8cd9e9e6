#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

class SceneItemControl;

// The flying signal shell: zombies within 5 follow it until its flight ends.
class SignalshellLogic : public engine::Behaviour {
public:
    engine::Ref<SceneItemControl> sceneItemControl;
    std::string name = "Signal shell";

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;

    // Ends the shell's flight: zombies within 5 go back to the player, and the shell is gone.
    void BeAttack();
    // One lure pass over the zombies within 5.
    void CommunicateWithPlayer();

private:
    bool mEnded = false;
};
