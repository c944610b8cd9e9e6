/*
 * Adds an oil amount, 10 by default, to the shared item properties.
 */
#pragma once
#include "world/SceneItemProperty.h"

class CarProperty : public SceneItemProperty {
public:
    int32_t oil = 10;

    CarProperty() : SceneItemProperty("car1", false, false, 100) {}
};
