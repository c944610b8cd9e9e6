/*
 * Binds the collection item kind to its property class, inheriting constructors.
 */
#pragma once
#include "world/CollectionProperty.h"
#include "world/SceneItem.h"

class CollectionItem : public SceneItemOfKind<SceneItemType::collection, CollectionProperty> {
public:
    using SceneItemOfKind::SceneItemOfKind;
};
