/*
 * Gives a weapon its starting values: 999 rounds loaded and an attack addition of 10.
 */
#pragma once
#include "world/SceneItemProperty.h"

class WeaponProperty : public SceneItemProperty {
public:
    int32_t attackAdditionValue = 10;
    float attackRateValue = 0.2f;
    int32_t clip = 999;  // rounds loaded

    WeaponProperty() : SceneItemProperty("weapon1", true, true, 100) {}
};
