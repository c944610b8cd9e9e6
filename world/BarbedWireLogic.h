#pragma once
#include "engine/Behaviour.h"
#include "engine/Ref.h"

class SceneItemControl;

// Placed barbed wire: it hurts the zombies around it once when it starts, then every zombie and
// the player that walk into it. Its item durability is its wear, which nothing else reads.
class BarbedWireLogic : public engine::Behaviour {
public:
    static constexpr float kSweepRadius = 30.0f;
    static constexpr float kTriggerSize = 0.2f;
    static constexpr int kWear = 30;
    static constexpr int kBleedChance = 30;
    static constexpr const char* kHitSoundPath = "Sounds/action/BeAttack";

    engine::Ref<SceneItemControl> sceneItemControl;

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;

    // The wear; 0 without a world item.
    int Durability() const;

private:
    void Wear();
    void PlayHit() const;
};
