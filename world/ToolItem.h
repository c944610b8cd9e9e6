/*
 * Fixes the shared scene-item base to tools and inherits its constructors.
 */
#pragma once
#include "world/SceneItem.h"
#include "world/ToolProperty.h"

class ToolItem : public SceneItemOfKind<SceneItemType::tool, ToolProperty> {
public:
    using SceneItemOfKind::SceneItemOfKind;
};
