/*
 * Two click handlers each write one fixed line to the log and change no state.
 */
#include "ui/AttackButton.h"

#include "engine/Log.h"

void AttackButton::OnClick() {
    engine::Log::Info("Fire");
}

void AttackButton::OnButtonClick() {
    engine::Log::Info("FFFF");
}
