/*
 * Routes attribute changes to one roleAttributes object: buffs, debuffs and equipment go to its
 * state, while food and drugs write the base values in its calcer directly. Each frame Update
 * ticks that object with the frame time. Awake publishes the instance, so callers can reach it
 * through mInstance only after that.
 */
#include "player/AttributesManager.h"

#include "engine/Time.h"

void AttributesManager::Awake() {
    mInstance = this;
}

void AttributesManager::Update() {
    roleAttributes->Tick(engine::Time::deltaTime);
}

// Clears the pointer only if it is still this one, so a manager destroyed after a successor's
// Awake leaves the successor in place.
void AttributesManager::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

Varnholt::BasicRoleAttributes& AttributesManager::GetBasicRoleAttributes() {
    return roleAttributes->calcer.baseAttributes;
}

Varnholt::SpecialRoleAttributes& AttributesManager::GetSpecialRoleAttributes() {
    return roleAttributes->calcer.specialAttributes;
}

void AttributesManager::OnBuff(const std::shared_ptr<Varnholt::RoleBuff>& buff) {
    roleAttributes->state.OnBuff(buff);
}

void AttributesManager::OnDebuff(const std::shared_ptr<Varnholt::RoleDebuff>& debuff) {
    roleAttributes->state.OnDebuff(debuff);
}

void AttributesManager::OnEquipLoad(const std::shared_ptr<Varnholt::RoleEquipment>& equipment) {
    roleAttributes->state.OnEquipLoad(equipment);
}

void AttributesManager::OnEquipUnload(const std::shared_ptr<Varnholt::RoleEquipment>& equipment) {
    roleAttributes->state.OnEquipUnload(equipment);
}

void AttributesManager::PlayerEquipLoad(int id) {
    auto it = equipmentDic.find(id);
    if (it != equipmentDic.end()) OnEquipLoad(it->second);
}

// Looks the record up as PlayerEquipLoad does, so unloading hands over the same shared object as
// loading, provided equipmentDic was not replaced in between.
void AttributesManager::PlayerEquipUnload(int id) {
    auto it = equipmentDic.find(id);
    if (it != equipmentDic.end()) OnEquipUnload(it->second);
}

void AttributesManager::OnFoodUse(int drinkAdd, int hungerAdd, int immunityAdd) {
    auto& basic = GetBasicRoleAttributes();
    basic.drink += static_cast<float>(drinkAdd);
    basic.hunger += static_cast<float>(hungerAdd);
    basic.immunity += static_cast<float>(immunityAdd);
}

void AttributesManager::OnDrugUse(float hpAdd, float immunityAdd) {
    auto& basic = GetBasicRoleAttributes();
    basic.hp += hpAdd;
    basic.immunity += immunityAdd;
}
