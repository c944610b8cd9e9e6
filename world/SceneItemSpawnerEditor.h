#pragma once

#include "engine/Behaviour.h"
#include "world/ItemArmorType.h"
#include "world/ItemCarType.h"
#include "world/ItemDrugType.h"
#include "world/ItemFoodType.h"
#include "world/ItemStaffType.h"
#include "world/ItemToolType.h"
#include "world/ItemType.h"
#include "world/ItemWeaponType.h"

// A spawn point's rule, set in the scene. Its box is centred on the point: the point's local scale
// x is its width along x, local scale z its depth along z.
class SceneItemSpawnerEditor : public engine::Behaviour {
public:
    ItemType type = ItemType::drug;
    float typeProbability = 0.5f;
    ItemDrugType drugArea = ItemDrugType::area_01;
    ItemFoodType foodArea = ItemFoodType::area_01;
    ItemWeaponType weaponArea = ItemWeaponType::area_01;
    ItemArmorType armorArea = ItemArmorType::area_01;
    ItemToolType toolArea = ItemToolType::area_01;
    ItemCarType carArea = ItemCarType::area_01;
    ItemStaffType staffArea = ItemStaffType::area_01;
    int numberMin = 0;
    // Exclusive.
    int numberMax = 0;
    float areaProbability = 0.5f;
};
