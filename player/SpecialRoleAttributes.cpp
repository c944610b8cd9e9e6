/*
 * Serves the special attributes from three maps: current values, defaults and a scratch copy.
 * ResetTmpDic refills the scratch map from the defaults and UpdateFromTmpDic copies it over the
 * current values, so sums built up in between stay hidden from GetRoleAttribute until they are
 * published.
 */
#include "player/SpecialRoleAttributes.h"

namespace Varnholt {

SpecialRoleAttributes::SpecialRoleAttributes() {
    using T = SpecialRoleAttributesType;
    // The maps take copies of the fields; a later write to a field does not reach them.
    dic_k_sType_v_iValue = {{T::WoodGather, woodGather},
                            {T::StoneGather, stoneGather},
                            {T::WaterGather, waterGather},
                            {T::NightVision, nightVision}};
    dic_k_sType_v_iDefaultValue = {{T::WoodGather, float(woodGatherDefault)},
                                   {T::StoneGather, float(stoneGatherDefault)},
                                   {T::WaterGather, float(waterGatherDefault)},
                                   {T::NightVision, float(nightVisionDefault)}};
    // Must follow the filling of the defaults, or the scratch map would start empty.
    dic_k_sType_v_iTmpValue = dic_k_sType_v_iDefaultValue;
}

float SpecialRoleAttributes::GetRoleAttribute(SpecialRoleAttributesType sType) const {
    auto it = dic_k_sType_v_iValue.find(sType);
    // A type without an entry, such as Nil, gives -255.
    return it == dic_k_sType_v_iValue.end() ? static_cast<float>(ERROR_VALUE) : it->second;
}

bool SpecialRoleAttributes::SetRoleAttribute(SpecialRoleAttributesType sType, int newValue) {
    auto it = dic_k_sType_v_iValue.find(sType);
    if (it == dic_k_sType_v_iValue.end()) return false;
    // An ordered_map iterator exposes its value as const through it->second; value() gives write
    // access.
    it.value() = static_cast<float>(newValue);
    return true;
}

void SpecialRoleAttributes::ResetTmpDic() {
    for (auto& [key, value] : dic_k_sType_v_iDefaultValue) dic_k_sType_v_iTmpValue[key] = value;
}

void SpecialRoleAttributes::UpdateFromTmpDic() {
    for (auto& [key, value] : dic_k_sType_v_iTmpValue) dic_k_sType_v_iValue[key] = value;
}

std::string ToString(SpecialRoleAttributesType type) {
    switch (type) {
        case SpecialRoleAttributesType::WoodGather:
            return "WoodGather";
        case SpecialRoleAttributesType::StoneGather:
            return "StoneGather";
        case SpecialRoleAttributesType::WaterGather:
            return "WaterGather";
        case SpecialRoleAttributesType::NightVision:
            return "NightVision";
        default:
            return "Nil";
    }
}

}  // namespace Varnholt
