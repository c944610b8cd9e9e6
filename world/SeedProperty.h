/*
 * Holds the defaults a seed keeps, since seeds have no table row to overwrite them.
 */
#pragma once
#include "world/SceneItemProperty.h"

class SeedProperty : public SceneItemProperty {
public:
    int32_t seedType = 1;
    int32_t growthRate = 1;
    int32_t growthValue = 0;
    int32_t fastGrowthTimer = 0;

    SeedProperty() : SceneItemProperty("seed1", false, true, 100) {}
};
