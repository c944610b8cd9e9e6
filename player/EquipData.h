#pragma once

#include "player/BasicRoleAttributesType.h"
#include "player/RoleEquipmentType.h"
#include "player/SpecialRoleAttributesType.h"

// One row of the equipment table while it is read.
struct EquipData {
    int id = 0;
    Varnholt::RoleEquipmentType EquipmentType = Varnholt::RoleEquipmentType::Nil;
    Varnholt::BasicRoleAttributesType BasicType = Varnholt::BasicRoleAttributesType::Nil;
    Varnholt::SpecialRoleAttributesType SpecialType = Varnholt::SpecialRoleAttributesType::Nil;
    int BasicValue = 0;
    int SpecialValue = 0;
};
