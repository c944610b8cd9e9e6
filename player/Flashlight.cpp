/*
 * Switches the spot light and drains one unit of charge per second while it is lit. Update stops
 * the drain once the light is out and forces it out at zero charge.
 */
#include "player/Flashlight.h"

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
    InvokeRepeating(&Flashlight::PowerDown, 1.0f, 1.0f);
}

void Flashlight::Update() {
    if (!isLight) CancelInvoke(&Flashlight::PowerDown);
    if (power <= 0) {
        isLight = false;
        SetSpot(false);
    }
}
