/*
 * Gives tool properties their fixed set of base constructor arguments.
 */
#pragma once
#include "world/SceneItemProperty.h"

class ToolProperty : public SceneItemProperty {
public:
    ToolProperty() : SceneItemProperty("tool1", true, true, 100) {}
};
