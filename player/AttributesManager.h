#pragma once
#include <tsl/ordered_map.h>

#include <memory>

#include "engine/Behaviour.h"
#include "player/BackpackAttributes.h"
#include "player/RoleAttributes.h"

// The player's attributes for the running scene, and the one way other code reaches them.
class AttributesManager : public engine::Behaviour {
public:
    using EquipmentDic = tsl::ordered_map<int, std::shared_ptr<Varnholt::RoleEquipment>>;

    static inline AttributesManager* mInstance = nullptr;

    std::unique_ptr<Varnholt::RoleAttributes> roleAttributes = std::make_unique<Varnholt::RoleAttributes>();
    std::unique_ptr<Varnholt::BackpackAttributes> backpackAttributes =
        std::make_unique<Varnholt::BackpackAttributes>();
    Varnholt::GameAttributes* customAttributes = nullptr;
    // Item id to its addition; the records are shared with the attribute state while equipped.
    EquipmentDic equipmentDic;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    Varnholt::BasicRoleAttributes& GetBasicRoleAttributes();
    Varnholt::SpecialRoleAttributes& GetSpecialRoleAttributes();
    void OnBuff(const std::shared_ptr<Varnholt::RoleBuff>& buff);
    void OnDebuff(const std::shared_ptr<Varnholt::RoleDebuff>& debuff);
    void OnEquipLoad(const std::shared_ptr<Varnholt::RoleEquipment>& equipment);
    void OnEquipUnload(const std::shared_ptr<Varnholt::RoleEquipment>& equipment);
    // An id without a table row changes nothing.
    void PlayerEquipLoad(int id);
    void PlayerEquipUnload(int id);
    void OnFoodUse(int drinkAdd, int hungerAdd, int immunityAdd);
    void OnDrugUse(float hpAdd, float immunityAdd);
};
