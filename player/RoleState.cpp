/*
 * Keeps the buffs, debuffs and equipment in force, one per type, and raises dirty when a set
 * changes. Expiry spans two ticks: TickAll queues the key of an entry that has turned invalid, and
 * DropQueued erases it at the start of the next Tick.
 */
#include "player/RoleState.h"

namespace Varnholt {

void RoleState::OnBuff(const std::shared_ptr<RoleBuff>& buff) {
    if (!buff) return;
    buffs[buff->buffType] = buff;
    dirty = true;
}

void RoleState::OnDebuff(const std::shared_ptr<RoleDebuff>& debuff) {
    if (!debuff) return;
    debuffs[debuff->debuffType] = debuff;
    dirty = true;
}

void RoleState::OnEquipLoad(const std::shared_ptr<RoleEquipment>& equipment) {
    if (!equipment) return;
    equipments[equipment->equipmentType] = equipment;
    dirty = true;
}

void RoleState::OnEquipUnload(const std::shared_ptr<RoleEquipment>& equipment) {
    if (equipment) equipments.erase(equipment->equipmentType);
    // Raised even for a null item, when nothing is erased.
    dirty = true;
}

namespace {

template <typename Dic, typename Queue>
void DropQueued(Dic& dic, Queue& queue, bool& dirty) {
    for (auto key : queue) {
        dic.erase(key);
        dirty = true;
    }
    queue.clear();
}

template <typename Dic, typename Queue>
void TickAll(Dic& dic, Queue& queue, float deltaTime) {
    // Keys are only queued here, because erasing from an ordered_map inside the loop would
    // invalidate the iterator.
    for (auto it = dic.begin(); it != dic.end(); ++it) {
        auto& addition = it->second;
        if (!addition) {
            queue.push_back(it->first);
            continue;
        }
        addition->Tick(deltaTime);
        if (!addition->valid) queue.push_back(it->first);
    }
}

}  // namespace

void RoleState::Tick(float deltaTime) {
    DropQueued(buffs, toRemoveBuffs, dirty);
    DropQueued(debuffs, toRemoveDebuffs, dirty);
    TickAll(buffs, toRemoveBuffs, deltaTime);
    TickAll(debuffs, toRemoveDebuffs, deltaTime);
}

}  // namespace Varnholt
