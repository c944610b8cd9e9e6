/*
 * A debuff is an addition plus a kind tag; nothing here forces its values to be negative.
 */
#pragma once
#include <memory>

#include "player/RoleAddition.h"
#include "player/RoleDebuffType.h"

namespace Varnholt {

class RoleDebuff : public RoleAddition {
public:
    RoleDebuff(RoleDebuffType debuffType, Timeliness timeliness, float timer,
               BasicRoleAttributesType bTargetAttribute, SpecialRoleAttributesType sTargetAttribute,
               int bAdditionalValue, int sAdditionalValue);

    RoleDebuffType debuffType;

    // One shared object, so a Tick through one holder shortens it for the others too.
    static const std::shared_ptr<RoleDebuff> AttackPotionDebuff;
};

}  // namespace Varnholt
