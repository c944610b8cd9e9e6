/*
 * Binds the car item kind to its property class, inheriting constructors.
 */
#pragma once
#include "world/CarProperty.h"
#include "world/SceneItem.h"

class CarItem : public SceneItemOfKind<SceneItemType::car, CarProperty> {
public:
    using SceneItemOfKind::SceneItemOfKind;
};
