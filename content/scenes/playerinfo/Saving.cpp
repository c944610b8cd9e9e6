#include "content/scenes/playerinfo/Saving.h"

#include "data/GameSaveDirector.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "player/AttributesManager.h"

namespace content::playerinfo {

namespace {

ProtoData::pVector3 ToRecord(const engine::Vector3& v) {
    ProtoData::pVector3 out;
    out.set_x(v.x);
    out.set_y(v.y);
    out.set_z(v.z);
    return out;
}

// The player as it stands: where, facing where, and the five vital values.
ProtoData::TPlayer PlayerRecord() {
    ProtoData::TPlayer record;
    if (auto* player = engine::GameObject::FindWithTag("Player")) {
        *record.mutable_pos() = ToRecord(player->transform()->position());
        *record.mutable_rot() = ToRecord(player->transform()->eulerAngles());
    }
    if (auto* attributes = AttributesManager::mInstance) {
        const auto& basic = attributes->GetBasicRoleAttributes();
        record.set_health(basic.hp);
        record.set_hunger(basic.hunger);
        record.set_thirst(basic.drink);
        record.set_immunity(basic.immunity);
        record.set_manual(basic.vit);
    }
    return record;
}

}  // namespace

void BuildSaveDirector() {
    auto* save = engine::GameObject::Create("GameSaveDirector")->AddComponent<GameSaveDirector>();
    save->playerRecord = PlayerRecord;
}

}  // namespace content::playerinfo
