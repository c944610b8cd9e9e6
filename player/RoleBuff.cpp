/*
 * Builds timed or lasting buffs on top of RoleAddition and defines the ready-made attack potion.
 */
#include "player/RoleBuff.h"

namespace Varnholt {

RoleBuff::RoleBuff(RoleBuffType buffType_, Timeliness timeliness, float timer,
                   BasicRoleAttributesType bTargetAttribute, SpecialRoleAttributesType sTargetAttribute,
                   int bAdditionalValue, int sAdditionalValue)
    : RoleAddition(timeliness, timer, bTargetAttribute, sTargetAttribute, bAdditionalValue, sAdditionalValue),
      buffType(buffType_) {}

// Adds 5 to Attack until Tick has taken 60 off its timer; the Nil special target makes Apply skip
// the second value.
const std::shared_ptr<RoleBuff> RoleBuff::AttackPotionBuff =
    std::make_shared<RoleBuff>(RoleBuffType::Buff_1, Timeliness::Temporary, 60.0f,
                               BasicRoleAttributesType::Attack, SpecialRoleAttributesType::Nil, 5, 0);

}  // namespace Varnholt
