/*
 * Adds three armor values, with defaults, to the property data shared by scene items.
 */
#pragma once
#include "world/SceneItemProperty.h"

class ArmorProperty : public SceneItemProperty {
public:
    float defendAdditionValue = 0.05f;
    int32_t volumeAdditionValue = 5;
    int32_t armorType = 1;

    ArmorProperty() : SceneItemProperty("weapon1", false, true, 100) {}
};
