/*
 * Keeps at most one of the day, night and deep night loops on: each public call passes a single
 * true flag to Set, which switches the others off and skips references that are unset.
 */
#include "world/EnviromentSoundManager.h"

void EnviromentSoundManager::Awake() {
    mInstance = this;
}

void EnviromentSoundManager::OnDisable() {
    if (mInstance == this) mInstance = nullptr;
}

void EnviromentSoundManager::Day() {
    Set(true, false, false);
}

void EnviromentSoundManager::Night() {
    Set(false, true, false);
}

void EnviromentSoundManager::DeepNight() {
    Set(false, false, true);
}

void EnviromentSoundManager::Set(bool day, bool night, bool deepNight) {
    if (sound_Day) sound_Day->SetActive(day);
    if (sound_Night) sound_Night->SetActive(night);
    if (sound_DeepNight) sound_DeepNight->SetActive(deepNight);
}
