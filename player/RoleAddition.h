#pragma once

#include "player/BasicRoleAttributesType.h"
#include "player/SpecialRoleAttributesType.h"
#include "player/Timeliness.h"

namespace Varnholt {

// A change to the derived attributes: a buff, a debuff or an equipped item.
class RoleAddition {
public:
    virtual ~RoleAddition() = default;

    Timeliness timeliness = Timeliness::Nil;
    float timer = 0.0f;
    bool triggered = false;
    BasicRoleAttributesType bTargetAttribute = BasicRoleAttributesType::Nil;
    SpecialRoleAttributesType sTargetAttribute = SpecialRoleAttributesType::Nil;
    int bAdditionalValue = 0;
    int sAdditionalValue = 0;
    // An invalid addition counts for nothing and is dropped from the state.
    bool valid = true;

    // Only a temporary addition runs out.
    virtual void Tick(float deltaTime);

protected:
    RoleAddition() = default;
    RoleAddition(Timeliness timeliness, float timer, BasicRoleAttributesType bTarget,
                 SpecialRoleAttributesType sTarget, int bValue, int sValue);
};

}  // namespace Varnholt
