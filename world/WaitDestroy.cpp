/*
 * Schedules the object's removal on waking, with the delay held then.
 */
#include "world/WaitDestroy.h"

void WaitDestroy::Awake() {
    Destroy(gameObject(), delay);
}
