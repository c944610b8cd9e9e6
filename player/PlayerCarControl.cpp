/*
 * Feeds the stored steering, brake, gas and reverse inputs to the current car while the player
 * drives, then updates the fuel display.
 */
#include "player/PlayerCarControl.h"

#include "engine/GameObject.h"
#include "player/CarBaseLogic.h"
#include "player/CharacterGlobleInfo.h"
#include "ui/UIGameDirector.h"

void PlayerCarControl::Start() {
    m_characterGlobleInfo = GetComponent<CharacterGlobleInfo>();
}

void PlayerCarControl::Update() {
    CharacterGlobleInfo* info = m_characterGlobleInfo.get();
    if (!info || !info->isDrive || !info->cur_carBase) return;
    CarBaseLogic* car = info->cur_carBase.get();
    car->UpdatedDrive(info->car_direction, info->isCarBrake, info->isGasPress, info->isBackCar);
    // The HUD gets a fraction: an oil mass of 50 is shown as 0.5.
    if (auto* hud = UIGameDirector::mInstance)
        hud->ShowCarOil(static_cast<float>(car->m_carData->oilmass()) / 100.0f);
}
