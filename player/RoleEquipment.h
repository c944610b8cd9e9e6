#pragma once
#include <memory>

#include "player/RoleAddition.h"
#include "player/RoleEquipmentType.h"

namespace Varnholt {

// A permanent addition of one equipped item; two with the same slot type replace each other.
class RoleEquipment : public RoleAddition {
public:
    RoleEquipment(int itemId, RoleEquipmentType equipmentType, BasicRoleAttributesType bTargetAttribute,
                  SpecialRoleAttributesType sTargetAttribute, int bAdditionalValue, int sAdditionalValue);

    RoleEquipmentType equipmentType;
    int itemId;

    // Items get their additions from the equipment table, not from here.
    static std::shared_ptr<RoleEquipment> GetRoleEquipmentWithID(int itemId);

    static const std::shared_ptr<RoleEquipment> AxeEquipment;
    static const std::shared_ptr<RoleEquipment> WeaponEquipment;
    static const std::shared_ptr<RoleEquipment> ToolEquipment;
    static const std::shared_ptr<RoleEquipment> ClothesEquipment;
};

}  // namespace Varnholt
