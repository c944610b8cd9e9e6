/*
 * Rebuilds the attributes from the additions in a RoleState. The totals are summed in temporary
 * dictionaries, moved on to the value dictionaries, and then copied to plain fields for direct
 * reading. The two text methods report different stages: the dump walks the value dictionaries,
 * the one-line summary reads the fields.
 */
#include "player/RoleAttributesCalcer.h"

#include <fmt/format.h>

namespace Varnholt {

void RoleAttributesCalcer::Apply(const RoleAddition& addition) {
    if (addition.bTargetAttribute != BasicRoleAttributesType::Nil) {
        // A target without an entry is skipped, not inserted, so an addition can't create a new
        // attribute.
        auto it = baseAttributes.dic_k_bType_v_iTmpValue.find(addition.bTargetAttribute);
        if (it != baseAttributes.dic_k_bType_v_iTmpValue.end())
            it.value() += static_cast<float>(addition.bAdditionalValue);
    }
    if (addition.sTargetAttribute != SpecialRoleAttributesType::Nil) {
        auto it = specialAttributes.dic_k_sType_v_iTmpValue.find(addition.sTargetAttribute);
        if (it != specialAttributes.dic_k_sType_v_iTmpValue.end())
            it.value() += static_cast<float>(addition.sAdditionalValue);
    }
}

// The order matters: reset, add, update, copy. Without the reset each recompute would stack the
// same bonuses on the last totals. With an Attack default of 10, a buff of 5, a debuff of -5 and a
// weapon of 10 give 20 however often this runs.
void RoleAttributesCalcer::CalculateAttributes(const RoleState& rState) {
    baseAttributes.ResetTmpDic();
    specialAttributes.ResetTmpDic();
    auto applyAll = [this](const auto& dic) {
        // Empty slots and expired additions are passed over, so they need not be removed before a
        // recompute.
        for (const auto& entry : dic)
            if (entry.second && entry.second->valid) Apply(*entry.second);
    };
    applyAll(rState.buffs);
    applyAll(rState.debuffs);
    applyAll(rState.equipments);
    baseAttributes.UpdateFromTmpDic();
    specialAttributes.UpdateFromTmpDic();
    SetRoleAttributes();
}

// Copies only the attributes that additions feed into fields; hp, hunger, drink, immunity and vit
// are not touched here.
void RoleAttributesCalcer::SetRoleAttributes() {
    baseAttributes.attack = baseAttributes.GetRoleAttribute(BasicRoleAttributesType::Attack);
    baseAttributes.defend = baseAttributes.GetRoleAttribute(BasicRoleAttributesType::Defend);
    specialAttributes.woodGather = specialAttributes.GetRoleAttribute(SpecialRoleAttributesType::WoodGather);
    specialAttributes.stoneGather =
        specialAttributes.GetRoleAttribute(SpecialRoleAttributesType::StoneGather);
    specialAttributes.waterGather =
        specialAttributes.GetRoleAttribute(SpecialRoleAttributesType::WaterGather);
    specialAttributes.nightVision =
        specialAttributes.GetRoleAttribute(SpecialRoleAttributesType::NightVision);
}

namespace {
// Up to seven significant digits without trailing zeros: 5.0 prints as 5, and 12.5 stays 12.5.
std::string Num(float v) {
    return fmt::format("{:.7g}", v);
}
}  // namespace

std::string RoleAttributesCalcer::GetDumpInfo() const {
    std::string out = "\n- Base Role Attributes -";
    for (const auto& [key, value] : baseAttributes.dic_k_bType_v_iValue)
        out += "\n" + ToString(key) + " : " + Num(value);
    out += "\n\n- Special Role Attributes -";
    for (const auto& [key, value] : specialAttributes.dic_k_sType_v_iValue)
        out += "\n" + ToString(key) + " : " + Num(value);
    out += "\n";
    return out;
}

// Reads the fields, so a changed addition shows only after CalculateAttributes has run.
std::string RoleAttributesCalcer::GetRoleAttributesInfo() const {
    const auto& b = baseAttributes;
    const auto& s = specialAttributes;
    return fmt::format(
        "HP: {}   Hunger: {}   Drink: {}   Imm: {}   Vit: {}   Atk: {}   Def: {}   Wood: {}   "
        "Stone: {}   Water: {}",
        Num(b.hp), Num(b.hunger), Num(b.drink), Num(b.immunity), Num(b.vit), Num(b.attack), Num(b.defend),
        Num(s.woodGather), Num(s.stoneGather), Num(s.waterGather));
}

}  // namespace Varnholt
