/*
 * Starts, times and ends the player's afflictions and takes health while they last. Inflicting one
 * sets its flag and adds it to the list and the HUD; Update then runs the timers and calls the
 * matching remover when one is used up. Bleeding, fracture and disease heal by themselves at zero,
 * while cold and breathlessness begin to hurt there. Health is lost through repeating calls that
 * run apart from the timers, so flags and calls must change together: a flag also keeps its call
 * from being started twice.
 */
#include "player/DeBuffControl.h"

#include <algorithm>
#include <string>

#include "data/GameDataKit.h"
#include "data/LanguageSeting.h"
#include "data/SavedValues.h"
#include "data/UserDataControl.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "player/AttributesManager.h"
#include "player/CharacterGlobleInfo.h"
#include "player/CharacterMotor.h"
#include "player/PlayerTextIds.h"
#include "ui/UIGameDirector.h"
#include "world/SceneWeatherControl.h"

namespace {

int GameFileIndex() {
    return UserDataControl::mInstance ? UserDataControl::mInstance->mGameSystem.currentindex() : 0;
}

std::string Key(const char* prefix) {
    return prefix + std::to_string(GameFileIndex());
}

// What the afflictions keep in the key-value store, per game file.
using Saved = SavedValues<DeBuffControl>;
// coldHurt is left out because UpdateCold sets it again when the restored coldTime is 0 and the
// cold still holds.
const Saved::Entry kSaved[] = {
    {"bleedHurt_", &DeBuffControl::bleedHurt, 0.0f},
    {"bleedTime_", &DeBuffControl::bleedTime, 100.0f},
    {"fractureHurt_", &DeBuffControl::fractureHurt, 0.0f},
    {"fractureTime_", &DeBuffControl::fractureTime, 100.0f},
    {"diseaseHurt_", &DeBuffControl::diseaseHurt, 0.0f},
    {"diseaseTime_", &DeBuffControl::diseaseTime, 100.0f},
    {"coldTime_", &DeBuffControl::coldTime, 100.0f},
    {"breathHurt_", &DeBuffControl::breathHurt, 0.0f},
    {"breathDebuff_", &DeBuffControl::breathDebuff, 0.0f},
    {"breathTime_", &DeBuffControl::breathTime, 100.0f},
};

void ShowTip(int textId) {
    if (UIGameDirector::mInstance)
        UIGameDirector::mInstance->ActiveTipInGame(LanguageSeting::GetString(textId));
}

void ShowColdTip(bool show) {
    if (UIGameDirector::mInstance) UIGameDirector::mInstance->ShowColdTip(show);
}

// Without an AttributesManager the cold drains as for defence 5, at 95 percent of the full rate.
float Defend() {
    return AttributesManager::mInstance ? AttributesManager::mInstance->GetBasicRoleAttributes().defend
                                        : 5.0f;
}

// Null without an AttributesManager, and the hurt calls then take nothing.
Varnholt::BasicRoleAttributes* Basic() {
    return AttributesManager::mInstance ? &AttributesManager::mInstance->GetBasicRoleAttributes() : nullptr;
}

}  // namespace

void DeBuffControl::Awake() {
    mInstance = this;
}

void DeBuffControl::Start() {
    mCharacterMotor = GetComponent<CharacterMotor>();
    // The list is shared by pointer, so it must be changed in place and never replaced.
    if (auto* info = GetComponent<CharacterGlobleInfo>()) info->cur_debuffList = cur_debuffList;
    Init();
}

void DeBuffControl::OnDestroy() {
    // A newer instance may have taken the slot in its Awake and must keep it.
    if (mInstance == this) mInstance = nullptr;
}

void DeBuffControl::AddToList(DebuffType type) {
    cur_debuffList->push_back(type);
    if (UIGameDirector::mInstance) UIGameDirector::mInstance->Add_oneDebuff(type);
}

void DeBuffControl::RemoveFromList(DebuffType type) {
    auto it = std::find(cur_debuffList->begin(), cur_debuffList->end(), type);
    int index = -1;
    if (it != cur_debuffList->end()) {
        // Taken before the erase, which invalidates the iterator.
        index = static_cast<int>(it - cur_debuffList->begin());
        cur_debuffList->erase(it);
    }
    // The index is -1 for an affliction not in the list, as when AllRemoveDebuff clears one that
    // was not active.
    if (UIGameDirector::mInstance) UIGameDirector::mInstance->Remove_oneDebuff(index);
}

void DeBuffControl::BleedDamage() {
    if (bleedHurt) return;
    bleedHurt = true;
    // The first loss comes after 6 seconds, so an untreated bleed of 100 seconds costs about 16
    // health.
    InvokeRepeating(&DeBuffControl::BleedHurt, 6.0f, 6.0f);
    AddToList(DebuffType::Bleed);
    ShowTip(PlayerTextIds::kBleedTip);
}

void DeBuffControl::FractureDamage() {
    if (fractureHurt) return;
    fractureHurt = true;
    AddToList(DebuffType::Fracture);
    ShowTip(PlayerTextIds::kFractureTip);
}

void DeBuffControl::DiseaseDamage() {
    if (diseaseHurt) return;
    diseaseHurt = true;
    InvokeRepeating(&DeBuffControl::DiseaseHurt, 5.0f, 5.0f);
    AddToList(DebuffType::Disease);
    ShowTip(PlayerTextIds::kDiseaseTip);
}

void DeBuffControl::StalenessFood() {
    cur_foodDiseaseAccrueValue += stalenessAccrue_one;
    // At 30 a meal the sum goes 30, 60, 90, 120, so the fourth stale meal brings the disease.
    if (cur_foodDiseaseAccrueValue >= 100) DiseaseDamage();
}

void DeBuffControl::ColdDebuffActive() {
    // The icon outlasts the cold itself until coldTime is full again, so a second cold spell in
    // that time must not add another.
    if (coldDebuffShow) return;
    coldDebuffShow = true;
    AddToList(DebuffType::Cold);
}

void DeBuffControl::ColdDebuffRemove() {
    coldDebuffShow = false;
    RemoveFromList(DebuffType::Cold);
}

// Takes no health yet: UpdateBreath starts the loss once breathTime is used up.
void DeBuffControl::BreathDebuffActive() {
    breathDebuff = true;
    AddToList(DebuffType::Breath);
}

void DeBuffControl::BreathDebuffRemove() {
    breathDebuff = false;
    CancelInvoke(&DeBuffControl::BreathHurt);
    breathHurt = false;
    breathTime = 100.0f;
    RemoveFromList(DebuffType::Breath);
}

void DeBuffControl::BleedDamageRemove() {
    // BleedHurt does not look at the flag, so without this the loss would go on after the icon is
    // gone.
    CancelInvoke(&DeBuffControl::BleedHurt);
    bleedHurt = false;
    bleedTime = 100.0f;
    RemoveFromList(DebuffType::Bleed);
}

void DeBuffControl::FractureDamageRemove() {
    fractureHurt = false;
    fractureTime = 100.0f;
    RemoveFromList(DebuffType::Fracture);
}

void DeBuffControl::DiseaseDamageRemove() {
    CancelInvoke(&DeBuffControl::DiseaseHurt);
    diseaseHurt = false;
    diseaseTime = 100.0f;
    // Left at 100 or more, the sum would bring the disease back with the next stale meal.
    cur_foodDiseaseAccrueValue = 0;
    RemoveFromList(DebuffType::Disease);
}

// Leaves cold and breathlessness alone.
void DeBuffControl::AllRemoveDebuff() {
    BleedDamageRemove();
    FractureDamageRemove();
    DiseaseDamageRemove();
}

void DeBuffControl::BleedHurt() {
    if (auto* b = Basic()) b->hp -= 1.0f;
}

void DeBuffControl::DiseaseHurt() {
    if (auto* b = Basic()) {
        b->hp -= 1.0f;
        b->immunity -= 3.0f;
    }
}

void DeBuffControl::ColdHurt() {
    if (auto* b = Basic()) b->hp -= 1.0f;
}

void DeBuffControl::BreathHurt() {
    if (auto* b = Basic()) b->hp -= 10.0f;
}

void DeBuffControl::Update() {
    const float dt = engine::Time::deltaTime;
    // Counting comes before RunOut so that an affliction ends in the same frame its time is used
    // up.
    CountDown(dt);
    RunOut();
    UpdateCold(dt);
    UpdateBreath(dt);
}

void DeBuffControl::CountDown(float dt) {
    if (bleedHurt && bleedTime > 0.0f) bleedTime -= dt;
    if (fractureHurt && fractureTime > 0.0f) fractureTime -= dt;
    if (diseaseHurt && diseaseTime > 0.0f) diseaseTime -= dt;
}

void DeBuffControl::RunOut() {
    if (bleedTime <= 0.0f && bleedHurt) BleedDamageRemove();
    if (fractureTime <= 0.0f && fractureHurt) FractureDamageRemove();
    if (diseaseTime <= 0.0f && diseaseHurt) DiseaseDamageRemove();
}

// A campfire outweighs night, rain and water alike. Without weather only being under water counts
// as cold.
bool DeBuffControl::ColdConditions() const {
    const SceneWeatherControl* weather = SceneWeatherControl::mInstance;
    const bool underWater = mCharacterMotor && mCharacterMotor->UnderWater;
    const bool coldNight = weather && !weather->isDay && weather->cold_night == 0;
    const bool rain = weather && weather->isRain;
    const bool atCampfire = weather && weather->closeCampfire != 0;
    return (coldNight || underWater || rain) && !atCampfire;
}

void DeBuffControl::UpdateCold(float dt) {
    if (ColdConditions()) {
        if (!coldDebuff) {
            ColdDebuffActive();
            coldDebuff = true;
        }
        // Defence slows the drain: at 5 it is 0.475 a second, about 210 seconds from full to
        // empty, and at 100 it stops.
        coldTime = std::clamp(coldTime + dt * (1.0f - Defend() * 0.01f) * -0.5f, 0.0f, 100.0f);
        // The clamp makes the exact comparison with 0 reliable.
        if (coldTime == 0.0f && !coldHurt) {
            coldHurt = true;
            ShowColdTip(true);
            InvokeRepeating(&DeBuffControl::ColdHurt, 2.0f, 2.0f);
        }
        return;
    }
    // Only the current spell ends here; the icon stays until the reserve is full.
    coldDebuff = false;
    if (coldTime < 100.0f) {
        // Warming is at least four times as fast as cooling at defence 0 or more: 50 seconds from
        // empty to full.
        coldTime = std::clamp(coldTime + 2.0f * dt, 0.0f, 100.0f);
        // The first warm frame already stops the loss, long before the reserve is full.
        if (coldHurt) {
            coldHurt = false;
            ShowColdTip(false);
            CancelInvoke(&DeBuffControl::ColdHurt);
        }
    }
    // Checked outside the warming step so that an icon shown while the reserve never fell
    // (defence 100) still goes once the cold ends.
    if (coldTime == 100.0f && coldDebuffShow) ColdDebuffRemove();
}

void DeBuffControl::UpdateBreath(float dt) {
    if (!breathDebuff) return;
    // A full breath lasts 25 seconds. It does not refill here; BreathDebuffRemove sets it back to
    // 100.
    if (breathTime > 0.0f) breathTime -= 4.0f * dt;
    breathTime = std::clamp(breathTime, 0.0f, 100.0f);
    if (breathTime == 0.0f && !breathHurt) {
        breathHurt = true;
        InvokeRepeating(&DeBuffControl::BreathHurt, 2.0f, 2.0f);
    }
}

void DeBuffControl::Save() {
    Saved::Save(*this, kSaved, GameFileIndex());
    // Kept apart from the table because the value belongs to the motor; without a motor 0 is
    // stored.
    engine::Prefs::SetInt(Key("UnderWater_"), mCharacterMotor && mCharacterMotor->UnderWater ? 1 : 0);
}

// Brings back a saved game's afflictions without their tips; a new game keeps the field defaults.
// Icons return in the fixed order below, not in the order the afflictions began.
void DeBuffControl::Init() {
    if (GameDataKit::CheckIfNewGame()) return;
    Saved::Restore(*this, kSaved, GameFileIndex());
    // BleedDamage would return at once on the restored flag, so its repeating call and icon are
    // set up here. The wait for the next loss starts over at 6 seconds.
    if (bleedHurt) {
        InvokeRepeating(&DeBuffControl::BleedHurt, 6.0f, 6.0f);
        AddToList(DebuffType::Bleed);
    }
    if (fractureHurt) AddToList(DebuffType::Fracture);
    if (diseaseHurt) {
        InvokeRepeating(&DeBuffControl::DiseaseHurt, 5.0f, 5.0f);
        AddToList(DebuffType::Disease);
    }
    // UpdateBreath starts this call only while breathHurt is false, so a restored true needs it
    // here.
    if (breathHurt) InvokeRepeating(&DeBuffControl::BreathHurt, 2.0f, 2.0f);
    if (breathDebuff) AddToList(DebuffType::Breath);
}
