/*
 * Owns the basic and special attribute sets and derives both from a RoleState that it only reads.
 * Results can be read by attribute type or from the fields of each set.
 */
#pragma once
#include <string>

#include "player/BasicRoleAttributes.h"
#include "player/RoleState.h"
#include "player/SpecialRoleAttributes.h"

namespace Varnholt {

// Recomputes the derived attributes as defaults plus every valid addition.
class RoleAttributesCalcer {
public:
    BasicRoleAttributes baseAttributes;
    SpecialRoleAttributes specialAttributes;

    void CalculateAttributes(const RoleState& rState);
    // Runs as the last step of CalculateAttributes, since it copies values that must already be
    // updated.
    void SetRoleAttributes();
    // The enum type of the argument picks the basic or the special set.
    float GetRoleAttribute(BasicRoleAttributesType bType) const {
        return baseAttributes.GetRoleAttribute(bType);
    }
    float GetRoleAttribute(SpecialRoleAttributesType sType) const {
        return specialAttributes.GetRoleAttribute(sType);
    }
    std::string GetDumpInfo() const;
    std::string GetRoleAttributesInfo() const;

private:
    void Apply(const RoleAddition& addition);
};

}  // namespace Varnholt
