/*
 * Builds an addition and counts its timer down. Running out only clears valid; the object itself
 * stays with whoever holds it.
 */
#include "player/RoleAddition.h"

namespace Varnholt {

RoleAddition::RoleAddition(Timeliness timeliness_, float timer_, BasicRoleAttributesType bTarget,
                           SpecialRoleAttributesType sTarget, int bValue, int sValue)
    : timeliness(timeliness_),
      timer(timer_),
      bTargetAttribute(bTarget),
      sTargetAttribute(sTarget),
      bAdditionalValue(bValue),
      sAdditionalValue(sValue) {}

void RoleAddition::Tick(float deltaTime) {
    if (timeliness != Timeliness::Temporary || !valid) return;
    timer -= deltaTime;
    // Exactly zero counts as expired: a timer of 0.5 ends on the second step of 0.25.
    if (timer <= 0.0f) valid = false;
}

}  // namespace Varnholt
