#pragma once
#include "engine/Ref.h"
#include "world/SceneObserver.h"

// A subject for the scene's observers. Nothing is notified through it yet: every operation is empty.
class SceneEvent {
public:
    virtual ~SceneEvent() = default;

    engine::Ref<SceneObserver> observers;

    void Attach(SceneObserver*) {}
    void Detach(SceneObserver*) {}
    void Notify() {}
};
