/*
 * Ties the seed kind to SeedProperty through the shared item template.
 */
#pragma once
#include "world/SceneItem.h"
#include "world/SeedProperty.h"

class SeedItem : public SceneItemOfKind<SceneItemType::seed, SeedProperty> {
public:
    using SceneItemOfKind::SceneItemOfKind;
};
