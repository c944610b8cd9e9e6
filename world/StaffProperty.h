/*
 * Supplies the staff defaults that stand until a table row overwrites them.
 */
#pragma once
#include "world/SceneItemProperty.h"

class StaffProperty : public SceneItemProperty {
public:
    StaffProperty() : SceneItemProperty("Staff1", false, true, 100) {}
};
