/*
 * Adds nutrition values, freshness and a yellow-food flag to SceneItemProperty, with defaults that
 * hold until something overwrites them.
 */
#pragma once
#include "world/SceneItemProperty.h"

class FoodProperty : public SceneItemProperty {
public:
    int32_t immuneAdditionValue = 10;
    int32_t drinkAdditionValue = 10;
    int32_t hungerAdditionValue = 10;
    int32_t fresh = 100;
    bool isYellowFood = true;

    FoodProperty() : SceneItemProperty("food1", false, true, 999) {}
};
