#include "world/GeneratorLogic.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "world/InstallSaveDataControl.h"
#include "world/SceneItemControl.h"
#include "world/SpotlightLogic.h"

void GeneratorLogic::Awake() {
    sceneItemControl = GetComponent<SceneItemControl>();
}

int GeneratorLogic::Fuel() const {
    return sceneItemControl ? sceneItemControl->Durability() : 0;
}

void GeneratorLogic::SetFuel(int fuel) {
    if (sceneItemControl) sceneItemControl->SetDurability(fuel);
}

// Runs, lights its spotlights and burns on one fuel timer, however often it is switched on.
void GeneratorLogic::Run() {
    isStart = true;
    InstallSaveDataControl::SetState(*this, "1");
    SpotlightLogic::SwitchAround(transform()->position(), kRadius, true);
    CancelInvoke(&GeneratorLogic::LiveTime);
    InvokeRepeating(&GeneratorLogic::LiveTime, kFirstTick, kTickSeconds);
}

// A restored generator has already taken up its saved state: one saved as stopped stays stopped.
void GeneratorLogic::Start() {
    if (!mRestored) Run();
}

void GeneratorLogic::LiveTime() {
    if (Fuel() > 0) {
        SetFuel(Fuel() - 1);
        return;
    }
    isStart = false;
    SpotlightLogic::SwitchAround(transform()->position(), kRadius, false);
    CancelInvoke(&GeneratorLogic::LiveTime);
    InstallSaveDataControl::SetState(*this, "0");
}

void GeneratorLogic::GeneratorOn() {
    SetFuel(std::min(Fuel() + kFuel, kFuel));
    Run();
}

void GeneratorLogic::ActiveFromSaveData(const std::string& data) {
    mRestored = true;
    const int fuel = Fuel();
    if (data == "1") GeneratorOn();
    SetFuel(fuel);
}
