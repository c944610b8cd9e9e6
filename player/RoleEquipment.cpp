/*
 * Builds additions that stay in force while equipped, and defines four ready-made ones. Three of
 * them share the HandHold slot type, and the clothes use Body_Armor.
 */
#include "player/RoleEquipment.h"

namespace Varnholt {

// Permanent makes Tick return at once, so the zero timer never expires the item.
RoleEquipment::RoleEquipment(int itemId_, RoleEquipmentType equipmentType_,
                             BasicRoleAttributesType bTargetAttribute,
                             SpecialRoleAttributesType sTargetAttribute, int bAdditionalValue,
                             int sAdditionalValue)
    : RoleAddition(Timeliness::Permanent, 0.0f, bTargetAttribute, sTargetAttribute, bAdditionalValue,
                   sAdditionalValue),
      equipmentType(equipmentType_),
      itemId(itemId_) {}

// Gives null for every id, so a caller has to test the result.
std::shared_ptr<RoleEquipment> RoleEquipment::GetRoleEquipmentWithID(int) {
    return nullptr;
}

using B = BasicRoleAttributesType;
using S = SpecialRoleAttributesType;
using E = RoleEquipmentType;

// Feeds both sets at once: 5 to Attack and 10 to WoodGather.
const std::shared_ptr<RoleEquipment> RoleEquipment::AxeEquipment =
    std::make_shared<RoleEquipment>(1, E::HandHold, B::Attack, S::WoodGather, 5, 10);
const std::shared_ptr<RoleEquipment> RoleEquipment::WeaponEquipment =
    std::make_shared<RoleEquipment>(1, E::HandHold, B::Attack, S::Nil, 10, 0);
// With both targets Nil it changes no attribute and only carries its slot type and id.
const std::shared_ptr<RoleEquipment> RoleEquipment::ToolEquipment =
    std::make_shared<RoleEquipment>(1, E::HandHold, B::Nil, S::Nil, 0, 0);
const std::shared_ptr<RoleEquipment> RoleEquipment::ClothesEquipment =
    std::make_shared<RoleEquipment>(1, E::Body_Armor, B::Defend, S::Nil, 5, 0);

}  // namespace Varnholt
