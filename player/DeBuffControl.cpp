#include "player/DeBuffControl.h"

DeBuffControl::DeBuffControl() {
    Method("BleedHurt", &DeBuffControl::BleedHurt);
    Method("DiseaseHurt", &DeBuffControl::DiseaseHurt);
    Method("ColdHurt", &DeBuffControl::ColdHurt);
    Method("BreathHurt", &DeBuffControl::BreathHurt);
}

void DeBuffControl::Awake() { mInstance = this; }
void DeBuffControl::Start() {}
void DeBuffControl::Update() {}
void DeBuffControl::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void DeBuffControl::BleedDamage() {}
void DeBuffControl::FractureDamage() {}
void DeBuffControl::DiseaseDamage() {}
void DeBuffControl::StalenessFood() {}
void DeBuffControl::ColdDebuffActive() {}
void DeBuffControl::ColdDebuffRemove() {}
void DeBuffControl::BreathDebuffActive() {}
void DeBuffControl::BreathDebuffRemove() {}
void DeBuffControl::BleedDamageRemove() {}
void DeBuffControl::FractureDamageRemove() {}
void DeBuffControl::DiseaseDamageRemove() {}
void DeBuffControl::AllRemoveDebuff() {}
void DeBuffControl::BleedHurt() {}
void DeBuffControl::DiseaseHurt() {}
void DeBuffControl::ColdHurt() {}
void DeBuffControl::BreathHurt() {}
void DeBuffControl::Save() {}
void DeBuffControl::Init() {}
