/*
 * Brings the install object's active state into line with onInstall each frame, calling SetActive
 * just when the two differ.
 */
#include "world/InstallButton.h"

void InstallButton::Start() {
    mInstance = this;
    onInstall = false;
}

void InstallButton::Update() {
    if (install && install->activeSelf() != onInstall) install->SetActive(onInstall);
}

void InstallButton::OnDestroy() {
    if (mInstance) mInstance = nullptr;
}
