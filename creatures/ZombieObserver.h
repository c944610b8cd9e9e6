#pragma once
#include "world/SceneItemEvent.h"
#include "world/SceneObserver.h"

// Watches placed items on behalf of the zombies; nothing notifies it.
class ZombieObserver : public SceneObserver {
public:
    SceneItemEvent subject;
};
