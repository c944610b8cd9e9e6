/*
 * Stores four special attributes both as plain fields and in maps keyed by type. The maps come as
 * current, default and scratch sets with the same keys, and the constructor fills them from the
 * fields.
 */
#pragma once
#include <tsl/ordered_map.h>

#include <array>
#include <string>

#include "player/SpecialRoleAttributesType.h"

namespace Varnholt {

// The four special attributes; all of them are recomputed from the additions.
class SpecialRoleAttributes {
public:
    using Dic = tsl::ordered_map<SpecialRoleAttributesType, float>;

    // Member initialisers run before the constructor body, so the maps start from the values given
    // below.
    SpecialRoleAttributes();

    // Lies outside the 0 to 100 ranges below, which sets it apart from a value within them.
    static constexpr int ERROR_VALUE = -255;
    int woodGatherDefault = 0;
    int stoneGatherDefault = 0;
    int waterGatherDefault = 0;
    int nightVisionDefault = 0;
    std::array<int, 2> woodGatherRange{0, 100};
    std::array<int, 2> stoneGatherRange{0, 100};
    std::array<int, 2> waterGatherRange{0, 100};
    std::array<int, 2> nightVisionRange{0, 100};
    float woodGather = 0.0f;
    float stoneGather = 0.0f;
    float waterGather = 0.0f;
    float nightVision = 0.0f;
    Dic dic_k_sType_v_iValue;
    Dic dic_k_sType_v_iDefaultValue;
    Dic dic_k_sType_v_iTmpValue;

    float GetRoleAttribute(SpecialRoleAttributesType sType) const;
    bool SetRoleAttribute(SpecialRoleAttributesType sType, int newValue);
    void ResetTmpDic();
    void UpdateFromTmpDic();
};

// "WoodGather", ...; "Nil" for anything else.
std::string ToString(SpecialRoleAttributesType type);

}  // namespace Varnholt
