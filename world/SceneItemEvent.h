#pragma once
#include "world/SceneEvent.h"

// Events of placed items; an empty hook for now.
class SceneItemEvent : public SceneEvent {
public:
    void SandBoxInstalled() {}
};
