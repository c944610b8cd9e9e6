/*
 * A buff is an addition plus a kind tag; countdown and validity come from RoleAddition.
 */
#pragma once
#include <memory>

#include "player/RoleAddition.h"
#include "player/RoleBuffType.h"

namespace Varnholt {

class RoleBuff : public RoleAddition {
public:
    RoleBuff(RoleBuffType buffType, Timeliness timeliness, float timer,
             BasicRoleAttributesType bTargetAttribute, SpecialRoleAttributesType sTargetAttribute,
             int bAdditionalValue, int sAdditionalValue);

    RoleBuffType buffType;

    // One shared object: its timer and valid flag are common to all holders of the pointer.
    static const std::shared_ptr<RoleBuff> AttackPotionBuff;
};

}  // namespace Varnholt
