#include "player/Flashlight.h"

Flashlight::Flashlight() {
    Method("PowerDown", &Flashlight::PowerDown);
}

void Flashlight::SetSpot(bool on) const {
    if (spotLight) spotLight->SetActive(on);
}

void Flashlight::Start() {
    isLight = false;
    SetSpot(false);
}

void Flashlight::OpenLight() {
    if (power <= 0) return;
    if (isLight) {
        isLight = false;
        SetSpot(false);
        return;
    }
    SetSpot(true);
    isLight = true;
    InvokeRepeating("PowerDown", 1.0f, 1.0f);
}

void Flashlight::Update() {
    if (!isLight) CancelInvoke("PowerDown");
    if (power <= 0) {
        isLight = false;
        SetSpot(false);
    }
}
