/*
 * Counts a running timer up to its trigger time.
 */
#include "world/Timer.h"

void Timer::Update(float deltaTime) {
    if (!b_Tricking) return;
    f_CurTime += deltaTime;
    if (f_CurTime > f_TriggerTime) {
        // Cleared first, so a handler that calls Restart keeps the timer running.
        b_Tricking = false;
        tick.Raise();
    }
}
