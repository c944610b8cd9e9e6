/*
 * Fixes the starting values that collection items hand to SceneItemProperty and adds no fields.
 */
#pragma once
#include "world/SceneItemProperty.h"

class CollectionProperty : public SceneItemProperty {
public:
    CollectionProperty() : SceneItemProperty("Collection1", false, false, 100) {}
};
