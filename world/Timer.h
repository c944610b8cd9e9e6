#pragma once
#include "engine/Event.h"

// A one-shot countdown advanced by its owner: once its count exceeds the trigger time it stops and
// raises `tick`. Starting it again without Restart fires at the next advance.
class Timer {
public:
    using EventHandler = engine::Event<>;

    bool b_Tricking = false;
    float f_CurTime = 0.0f;
    float f_TriggerTime = 0.0f;
    EventHandler tick;

    explicit Timer(float second) : f_TriggerTime(second) {}

    void Start() { b_Tricking = true; }
    void Update(float deltaTime);
    void Stop() { b_Tricking = false; }
    void Continue() { b_Tricking = true; }
    void Restart() {
        b_Tricking = true;
        f_CurTime = 0.0f;
    }
    void ResetTriggerTime(float second) { f_TriggerTime = second; }
};
