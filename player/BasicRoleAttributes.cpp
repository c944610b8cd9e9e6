/*
 * Keeps the basic attributes in two forms, plain float fields and dictionaries keyed by type, both
 * filled from the same defaults at construction. Recalculation can run through the temporary
 * dictionary: ResetTmpDic restores the defaults, the caller changes entries, and UpdateFromTmpDic
 * copies them to the current values. Nothing here copies between fields and dictionaries after
 * construction, so a change to hp does not show in GetRoleAttribute.
 */
#include "player/BasicRoleAttributes.h"

namespace Varnholt {

// The int defaults are declared before the float fields in the class and so are initialised first;
// this list reads them and depends on that order.
BasicRoleAttributes::BasicRoleAttributes()
    : hp(static_cast<float>(hpDefault)),
      hunger(static_cast<float>(hungerDefault)),
      drink(static_cast<float>(drinkDefault)),
      immunity(static_cast<float>(immunityDefault)),
      vit(static_cast<float>(vitDefault)),
      attack(static_cast<float>(attackDefault)),
      defend(static_cast<float>(defendDefault)) {
    using T = BasicRoleAttributesType;
    dic_k_bType_v_iValue = {{T::Hp, hp},   {T::Hunger, hunger}, {T::Drink, drink},  {T::Immunity, immunity},
                            {T::Vit, vit}, {T::Attack, attack}, {T::Defend, defend}};
    dic_k_bType_v_iDefaultValue = {{T::Hp, float(hpDefault)},        {T::Hunger, float(hungerDefault)},
                                   {T::Drink, float(drinkDefault)},  {T::Immunity, float(immunityDefault)},
                                   {T::Vit, float(vitDefault)},      {T::Attack, float(attackDefault)},
                                   {T::Defend, float(defendDefault)}};
    dic_k_bType_v_iTmpValue = dic_k_bType_v_iDefaultValue;
}

// Nil has no entry, so asking for it gives -255, which lies outside the 0 to 100 ranges.
float BasicRoleAttributes::GetRoleAttribute(BasicRoleAttributesType bType) const {
    auto it = dic_k_bType_v_iValue.find(bType);
    return it == dic_k_bType_v_iValue.end() ? static_cast<float>(ERROR_VALUE) : it->second;
}

bool BasicRoleAttributes::SetRoleAttribute(BasicRoleAttributesType bType, int newValue) {
    auto it = dic_k_bType_v_iValue.find(bType);
    if (it == dic_k_bType_v_iValue.end()) return false;
    // The map's iterator gives only const access to the mapped value; writing needs value().
    it.value() = static_cast<float>(newValue);
    return true;
}

// A temporary Attack of 12 goes back to 5 here; if 3 is then added, UpdateFromTmpDic makes 8 the
// current value.
void BasicRoleAttributes::ResetTmpDic() {
    for (auto& [key, value] : dic_k_bType_v_iDefaultValue) dic_k_bType_v_iTmpValue[key] = value;
}

void BasicRoleAttributes::UpdateFromTmpDic() {
    for (auto& [key, value] : dic_k_bType_v_iTmpValue) dic_k_bType_v_iValue[key] = value;
}

std::string ToString(BasicRoleAttributesType type) {
    switch (type) {
        case BasicRoleAttributesType::Hp:
            return "Hp";
        case BasicRoleAttributesType::Hunger:
            return "Hunger";
        case BasicRoleAttributesType::Drink:
            return "Drink";
        case BasicRoleAttributesType::Immunity:
            return "Immunity";
        case BasicRoleAttributesType::Vit:
            return "Vit";
        case BasicRoleAttributesType::Attack:
            return "Attack";
        case BasicRoleAttributesType::Defend:
            return "Defend";
        default:
            return "Nil";
    }
}

}  // namespace Varnholt
