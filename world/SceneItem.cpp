/*
 * Maps a kind to its concrete class and returns it through the base pointer, so callers can handle
 * an item without knowing its class. The id is stored without being looked up, and the caller owns
 * the result.
 */
#include "world/SceneItem.h"

#include "world/ArmorItem.h"
#include "world/CarItem.h"
#include "world/CollectionItem.h"
#include "world/DrugItem.h"
#include "world/FoodItem.h"
#include "world/SeedItem.h"
#include "world/StaffItem.h"
#include "world/ToolItem.h"
#include "world/WeaponItem.h"

std::unique_ptr<SceneItem> SceneItem::Create(int32_t id, SceneItemType type) {
    switch (type) {
        case SceneItemType::drug:
            return std::make_unique<DrugItem>(id);
        case SceneItemType::food:
            return std::make_unique<FoodItem>(id);
        case SceneItemType::weapon:
            return std::make_unique<WeaponItem>(id);
        case SceneItemType::armor:
            return std::make_unique<ArmorItem>(id);
        case SceneItemType::tool:
            return std::make_unique<ToolItem>(id);
        case SceneItemType::car:
            return std::make_unique<CarItem>(id);
        case SceneItemType::collection:
            return std::make_unique<CollectionItem>(id);
        case SceneItemType::seed:
            return std::make_unique<SeedItem>(id);
        case SceneItemType::staff:
            return std::make_unique<StaffItem>(id);
        // This kind, and a value outside the enum, ends in null, so a caller that has not ruled
        // them out must test the result. A new kind needs its own case above.
        case SceneItemType::other:
            break;
    }
    return nullptr;
}
