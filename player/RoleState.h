#pragma once
#include <tsl/ordered_map.h>

#include <memory>
#include <vector>

#include "player/RoleBuff.h"
#include "player/RoleDebuff.h"
#include "player/RoleEquipment.h"

namespace Varnholt {

// The additions in force. Equipment records are shared with the equipment table, never copied.
class RoleState {
public:
    tsl::ordered_map<RoleEquipmentType, std::shared_ptr<RoleEquipment>> equipments;
    tsl::ordered_map<RoleBuffType, std::shared_ptr<RoleBuff>> buffs;
    tsl::ordered_map<RoleDebuffType, std::shared_ptr<RoleDebuff>> debuffs;
    std::vector<RoleBuffType> toRemoveBuffs;
    std::vector<RoleDebuffType> toRemoveDebuffs;
    // The first tick recomputes.
    bool dirty = true;

    void OnBuff(const std::shared_ptr<RoleBuff>& buff);
    void OnDebuff(const std::shared_ptr<RoleDebuff>& debuff);
    void OnEquipLoad(const std::shared_ptr<RoleEquipment>& equipment);
    // Empties the slot type of `equipment`, whichever item holds it.
    void OnEquipUnload(const std::shared_ptr<RoleEquipment>& equipment);
    // Drops what expired in the previous tick, then ticks the buffs and debuffs.
    void Tick(float deltaTime);
    void SetDirty(bool value) { dirty = value; }
    void Save() {}
    void Load() {}
};

}  // namespace Varnholt
