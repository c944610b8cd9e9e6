#pragma once
#include <cstdint>
#include <memory>

#include "world/ArmorProperty.h"
#include "world/CarProperty.h"
#include "world/DrugProperty.h"
#include "world/FoodProperty.h"
#include "world/SceneItem.h"
#include "world/StaffProperty.h"
#include "world/ToolProperty.h"
#include "world/WeaponProperty.h"

// Fills a kind's property record from its row in the kind's table. An id without a row leaves the
// record as it was (so its name stays the kind default and no template is found for it).
class SceneItemTableFill {
public:
    SceneItemTableFill() = delete;

    static DrugProperty& DrugItemPropertyInit(int32_t id, DrugProperty& p);
    static FoodProperty& FoodItemPropertyInit(int32_t id, FoodProperty& p);
    static WeaponProperty& WeaponItemPropertyInit(int32_t id, WeaponProperty& p);
    static ArmorProperty& ArmorItemPropertyInit(int32_t id, ArmorProperty& p);
    static ToolProperty& ToolItemPropertyInit(int32_t id, ToolProperty& p);
    static CarProperty& CarItemPropertyInit(int32_t id, CarProperty& p);
    static StaffProperty& StaffItemPropertyInit(int32_t id, StaffProperty& p);

    // The kind's record for `id` with its table row applied; collections and seeds have no table
    // and keep their defaults. None outside the nine kinds.
    static std::unique_ptr<SceneItem> CreateFromTable(int32_t id, SceneItemType type);
};
