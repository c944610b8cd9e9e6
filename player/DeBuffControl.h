/*
 * Keeps a timer from 100 down to 0 and one or more flags for each affliction, with public calls to
 * inflict and remove them. For bleeding, fracture and disease the timer is the time left until
 * they heal; for cold and breath it is a reserve whose end starts the damage. Start needs the
 * motor on the same object for the under-water check, and Init then restores the saved state.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "player/DebuffType.h"

class CharacterMotor;

// Owns the player's afflictions: bleeding, fracture, disease, cold and breathlessness.
class DeBuffControl : public engine::Behaviour {
public:
    static inline DeBuffControl* mInstance = nullptr;

    // Active afflictions in the order they started; the HUD's icons follow this order.
    std::shared_ptr<std::vector<DebuffType>> cur_debuffList = std::make_shared<std::vector<DebuffType>>();
    // Seconds left; counts only while bleedHurt is set.
    float bleedTime = 100.0f;
    float fractureTime = 100.0f;
    float diseaseTime = 100.0f;
    // Refills gradually out of the cold, unlike the other timers, which their removers reset.
    float coldTime = 100.0f;
    float breathTime = 100.0f;
    // True from infliction to removal, whereas coldHurt and breathHurt turn true only when their
    // reserve is empty.
    bool bleedHurt = false;
    bool fractureHurt = false;
    bool diseaseHurt = false;
    bool coldHurt = false;
    bool breathHurt = false;
    static constexpr float bleedTime_max = 100.0f;
    static constexpr float fractureTime_max = 100.0f;
    static constexpr float diseaseTime_max = 100.0f;
    static constexpr float breathTime_max = 100.0f;
    int foodDiseaseThreshold = 100;
    int stalenessAccrue_one = 30;
    int cur_foodDiseaseAccrueValue = 0;
    int coldFactor = 0;
    // True during the current cold spell; coldDebuffShow stays true until coldTime is back at 100.
    bool coldDebuff = false;
    bool coldDebuffShow = false;
    bool breathDebuff = false;
    engine::Ref<CharacterMotor> mCharacterMotor;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void BleedDamage();
    void FractureDamage();
    void DiseaseDamage();
    void StalenessFood();
    void ColdDebuffActive();
    void ColdDebuffRemove();
    void BreathDebuffActive();
    void BreathDebuffRemove();
    void BleedDamageRemove();
    void FractureDamageRemove();
    void DiseaseDamageRemove();
    void AllRemoveDebuff();

    void BleedHurt();
    void DiseaseHurt();
    void ColdHurt();
    void BreathHurt();
    // Empty, as a fracture takes no health over time.
    void FractureHurt() {}

    void Save();
    void Init();

private:
    // Keeps the HUD's icons in the list's order.
    void AddToList(DebuffType type);
    void RemoveFromList(DebuffType type);
    void CountDown(float dt);
    void RunOut();
    bool ColdConditions() const;
    void UpdateCold(float dt);
    void UpdateBreath(float dt);
};
