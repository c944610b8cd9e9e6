#pragma once
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"

// The death screen of the play scene: the statistics and coin reward, then the game file saved as
// dead and the way back to the start menu.
class UIDieDirector : public engine::Behaviour {
public:
    static inline UIDieDirector* mInstance = nullptr;
    // Letters in the game, the first one included.
    static constexpr int kLetterCount = 11;

    engine::Ref<engine::Text> survivalDayT, killzombieT, letterT, rewardGoldT, savingT;
    float delay_exit = 5.0f;
    int survivalDay = 0;
    int zombieKilledNum = 0;
    int letterCollectNum = 0;
    // Set while the save-and-leave sequence runs, so it runs once.
    bool is_saving = false;

    void Awake() override;
    void OnDestroy() override;

    // The death sequence; the player calls it once per death.
    void PlayerDie();

    // The coin reward for the three statistics above.
    int CalcRewardGold() const;
    // The share of letters found, as shown: a whole percentage.
    int LetterPercent() const;

    void OnBtnClose();
    void OnBtnShowReward();

    engine::Routine IESaving();
    engine::Routine waitToSaveDate();

private:
    void StartSaveAndLeave();
};
