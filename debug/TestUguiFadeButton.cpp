/*
 * Logs one fixed word per OnClick call, keeping no state.
 */
#include "debug/TestUguiFadeButton.h"

#include "engine/Log.h"

void TestUguiFadeButton::OnClick() {
    engine::Log::Info("start");
}
