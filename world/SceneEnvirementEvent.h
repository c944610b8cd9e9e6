#pragma once
#include "world/SceneEvent.h"

// Changes of the weather and the day; empty hooks for now.
class SceneEnvirementEvent : public SceneEvent {
public:
    void Rain() {}
    void Sunny() {}
    void Night() {}
    void Day() {}
    void TimeToRefreshItem() {}
};
