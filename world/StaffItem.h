/*
 * Ties the staff kind to StaffProperty through the shared item template.
 */
#pragma once
#include "world/SceneItem.h"
#include "world/StaffProperty.h"

class StaffItem : public SceneItemOfKind<SceneItemType::staff, StaffProperty> {
public:
    using SceneItemOfKind::SceneItemOfKind;
};
