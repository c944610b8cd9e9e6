/*
 * Adds three drug values to SceneItemProperty, with defaults that hold until something overwrites
 * them.
 */
#pragma once
#include "world/SceneItemProperty.h"

class DrugProperty : public SceneItemProperty {
public:
    int32_t bloodAdditionValue = 10;
    int32_t immuneAdditionValue = 10;
    int32_t effect = 0;

    DrugProperty() : SceneItemProperty("drug1", false, true, 999) {}
};
