/*
 * Builds debuffs on top of RoleAddition and defines the ready-made one for the attack potion.
 */
#include "player/RoleDebuff.h"

namespace Varnholt {

RoleDebuff::RoleDebuff(RoleDebuffType debuffType_, Timeliness timeliness, float timer,
                       BasicRoleAttributesType bTargetAttribute, SpecialRoleAttributesType sTargetAttribute,
                       int bAdditionalValue, int sAdditionalValue)
    : RoleAddition(timeliness, timer, bTargetAttribute, sTargetAttribute, bAdditionalValue, sAdditionalValue),
      debuffType(debuffType_) {}

// The loss is a negative value that Apply adds like a bonus: an Attack of 15 becomes 10 until the
// timer of 60 runs out.
const std::shared_ptr<RoleDebuff> RoleDebuff::AttackPotionDebuff =
    std::make_shared<RoleDebuff>(RoleDebuffType::Debuff_1, Timeliness::Temporary, 60.0f,
                                 BasicRoleAttributesType::Attack, SpecialRoleAttributesType::Nil, -5, -5);

}  // namespace Varnholt
