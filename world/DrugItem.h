/*
 * Ties the drug item kind to DrugProperty and takes over the base's constructors unchanged.
 */
#pragma once
#include "world/DrugProperty.h"
#include "world/SceneItem.h"

class DrugItem : public SceneItemOfKind<SceneItemType::drug, DrugProperty> {
public:
    using SceneItemOfKind::SceneItemOfKind;
};
