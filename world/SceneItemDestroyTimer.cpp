/*
 * Schedules the destruction of its own object once, when the component starts.
 */
#include "world/SceneItemDestroyTimer.h"

void SceneItemDestroyTimer::Start() {
    Destroy(gameObject(), kLifetime);
}
