/*
 * Ties a recipe cell to a record of one of two kinds and, when its toggle turns on, hands that
 * record to the screen for that kind. Init sets the record and `type` together and the handler
 * picks the receiver by `type`, so a cell chosen before Init does nothing.
 */
#include "inventory/HandbookPrefab.h"

#include "inventory/UIHandbookDirector.h"
#include "inventory/UINPCDirector.h"

void HandbookPrefab::Init(std::shared_ptr<ProtoData::HandbookTarget> data) {
    curdata_player = std::move(data);
    type = HandbookPrefabType::player;
    if (statusImg) statusImg->SetActive(curdata_player && curdata_player->status());
}

void HandbookPrefab::Init(std::shared_ptr<const ProtoData::NPCHandbookTarget> data) {
    curdata_npc = std::move(data);
    type = HandbookPrefabType::npc;
    if (statusImg) statusImg->SetActive(curdata_npc && curdata_npc->status());
}

void HandbookPrefab::OnHandbookPrefabChosen(bool isOn) {
    if (!isOn) return;
    if (type == HandbookPrefabType::player && UIHandbookDirector::mInstance && curdata_player)
        UIHandbookDirector::mInstance->UpdataCurHandbook(curdata_player);
    if (type == HandbookPrefabType::npc && UINPCDirector::mInstance && curdata_npc)
        UINPCDirector::mInstance->UpdataCurHandbook(curdata_npc);
}
