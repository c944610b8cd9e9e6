/*
 * Copies the flag onto the button object each frame, then clears it while either gate is off.
 */
#include "ui/UseButton.h"

#include "player/ItemSticker.h"

void UseButton::Start() {
    mInstance = this;
    onUse = false;
    useIng = true;
    install = true;
}

void UseButton::Update() {
    if (useButton && useButton->activeSelf() != onUse) useButton->SetActive(onUse);
    if (!useIng || !install) onUse = false;
}

void UseButton::OnDestroy() {
    if (mInstance) mInstance = nullptr;
}
