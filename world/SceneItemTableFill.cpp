/*
 * Overwrites the kind defaults in a property record with the values of its table row.
 * CreateFromTable has SceneItem::Create build the item, then passes its record by reference to the
 * function for that kind, which looks the row up through RowOf and copies the fields. The
 * functions share no state, so they can also be called alone on an existing record.
 */
#include "world/SceneItemTableFill.h"

#include <string>

#include "data/GameDataKit.h"

namespace {

// The tables are keyed by decimal text, so id 100001 is looked up as "100001". The return type is
// the map's own value type, so one template serves all tables; that type must accept nullptr,
// which stands for no row.
template <typename Dic>
auto RowOf(const Dic& dic, int32_t id) -> decltype(dic.begin()->second) {
    auto it = dic.find(std::to_string(id));
    if (it == dic.end()) return nullptr;
    return it->second;
}

}  // namespace

DrugProperty& SceneItemTableFill::DrugItemPropertyInit(int32_t id, DrugProperty& p) {
    // A found row is copied without looking at the values, so a zero in it replaces the default
    // too. Durability is not copied here and keeps the constructor's value.
    if (auto row = RowOf(GameDataKit::GetDrugDictionary(), id)) {
        p.name = row->name();
        p.des = row->intro();
        p.bloodAdditionValue = row->health();
        p.immuneAdditionValue = row->immunity();
    }
    return p;
}

FoodProperty& SceneItemTableFill::FoodItemPropertyInit(int32_t id, FoodProperty& p) {
    if (auto row = RowOf(GameDataKit::GetFoodDictionary(), id)) {
        p.name = row->name();
        p.des = row->intro();
        p.drinkAdditionValue = row->thirst();
        p.hungerAdditionValue = row->hunger();
        p.fresh = row->freshness();
    }
    return p;
}

WeaponProperty& SceneItemTableFill::WeaponItemPropertyInit(int32_t id, WeaponProperty& p) {
    if (auto row = RowOf(GameDataKit::GetWeaponDictionary(), id)) {
        p.name = row->name();
        p.des = row->intro();
        p.attackAdditionValue = row->damage();
        p.attackRateValue = row->speed();
        p.clip = row->clip();
        // Replaces the durability given by the constructor, as for tools and cars; the other kinds
        // keep theirs.
        p.durability = row->durable();
    }
    return p;
}

ArmorProperty& SceneItemTableFill::ArmorItemPropertyInit(int32_t id, ArmorProperty& p) {
    if (auto row = RowOf(GameDataKit::GetArmorDictionary(), id)) {
        p.name = row->name();
        p.des = row->intro();
        p.armorType = row->location();
        p.defendAdditionValue = static_cast<float>(row->damagereduction());
        p.volumeAdditionValue = row->capacity();
    }
    return p;
}

ToolProperty& SceneItemTableFill::ToolItemPropertyInit(int32_t id, ToolProperty& p) {
    if (auto row = RowOf(GameDataKit::GetToolDictionary(), id)) {
        p.name = row->name();
        p.des = row->intro();
        p.durability = row->durable();
    }
    return p;
}

CarProperty& SceneItemTableFill::CarItemPropertyInit(int32_t id, CarProperty& p) {
    if (auto row = RowOf(GameDataKit::GetCarDictionary(), id)) {
        p.name = row->name();
        p.des = row->intro();
        p.oil = row->oilmass();
        p.durability = row->durable();
    }
    return p;
}

StaffProperty& SceneItemTableFill::StaffItemPropertyInit(int32_t id, StaffProperty& p) {
    if (auto row = RowOf(GameDataKit::GetStaffDictionary(), id)) {
        p.name = row->name();
        p.des = row->intro();
    }
    return p;
}

// The switch follows `type`, not the leading digit of `id`, so the caller must pass a matching
// pair. With a mismatch the id is looked up in the wrong kind's table.
std::unique_ptr<SceneItem> SceneItemTableFill::CreateFromTable(int32_t id, SceneItemType type) {
    auto item = SceneItem::Create(id, type);
    if (!item) return nullptr;
    SceneItemProperty* p = item->GetProperty();
    // The casts below are unchecked: they hold only while SceneItem::Create gives each kind its
    // own property class.
    switch (type) {
        case SceneItemType::drug:
            DrugItemPropertyInit(id, static_cast<DrugProperty&>(*p));
            break;
        case SceneItemType::food:
            FoodItemPropertyInit(id, static_cast<FoodProperty&>(*p));
            break;
        case SceneItemType::weapon:
            WeaponItemPropertyInit(id, static_cast<WeaponProperty&>(*p));
            break;
        case SceneItemType::armor:
            ArmorItemPropertyInit(id, static_cast<ArmorProperty&>(*p));
            break;
        case SceneItemType::tool:
            ToolItemPropertyInit(id, static_cast<ToolProperty&>(*p));
            break;
        case SceneItemType::car:
            CarItemPropertyInit(id, static_cast<CarProperty&>(*p));
            break;
        case SceneItemType::staff:
            StaffItemPropertyInit(id, static_cast<StaffProperty&>(*p));
            break;
        case SceneItemType::collection:
        case SceneItemType::seed:
        case SceneItemType::other:
            break;
    }
    return item;
}
