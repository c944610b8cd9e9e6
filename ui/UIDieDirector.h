#pragma once
#include "engine/Behaviour.h"

// The death screen of the play scene.
class UIDieDirector : public engine::Behaviour {
public:
    static inline UIDieDirector* mInstance = nullptr;

    int survivalDay = 0;
    int zombieKilledNum = 0;
    int letterCollectNum = 0;

    void Awake() override;
    void OnDestroy() override;

    // The death sequence; the player calls it once per death.
    void PlayerDie();

    // The coin reward for the three statistics above.
    int CalcRewardGold() const;
};
