/*
 * Binds the armor item kind to its property class, inheriting constructors.
 */
#pragma once
#include "world/ArmorProperty.h"
#include "world/SceneItem.h"

class ArmorItem : public SceneItemOfKind<SceneItemType::armor, ArmorProperty> {
public:
    using SceneItemOfKind::SceneItemOfKind;
};
