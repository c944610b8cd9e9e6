/*
 * Schedules the removal of its own object on waking, with time_delay as the wait.
 */
#include "world/FXDelayDestroy.h"

void FXDelayDestroy::Awake() {
    Destroy(gameObject(), time_delay);
}
