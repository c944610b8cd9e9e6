/*
 * Ties the food item kind to FoodProperty and takes over the base's constructors unchanged.
 */
#pragma once
#include "world/FoodProperty.h"
#include "world/SceneItem.h"

class FoodItem : public SceneItemOfKind<SceneItemType::food, FoodProperty> {
public:
    using SceneItemOfKind::SceneItemOfKind;
};
