/*
 * Ties the weapon kind to WeaponProperty and inherits the base constructors.
 */
#pragma once
#include "world/SceneItem.h"
#include "world/WeaponProperty.h"

class WeaponItem : public SceneItemOfKind<SceneItemType::weapon, WeaponProperty> {
public:
    using SceneItemOfKind::SceneItemOfKind;
};
