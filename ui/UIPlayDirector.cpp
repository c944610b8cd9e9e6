/*
 * Registers the play director and hides the pick-up label when it is showing.
 */
#include "ui/UIPlayDirector.h"

void UIPlayDirector::Awake() {
    mInstance = this;
}

void UIPlayDirector::OnDestroy() {
    if (mInstance) mInstance = nullptr;
}

void UIPlayDirector::HidePickUpLabel() {
    if (pickUpItemLabel && pickUpItemLabel->activeSelf()) pickUpItemLabel->SetActive(false);
}
