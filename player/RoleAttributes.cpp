/*
 * Ticks the state before testing dirty, so a change flagged there is recomputed in the same call.
 */
#include "player/RoleAttributes.h"

namespace Varnholt {

void RoleAttributes::Tick(float deltaTime) {
    state.Tick(deltaTime);
    if (!state.dirty) return;
    Deploy();
    state.dirty = false;
}

void RoleAttributes::Deploy() {
    calcer.CalculateAttributes(state);
}

}  // namespace Varnholt
