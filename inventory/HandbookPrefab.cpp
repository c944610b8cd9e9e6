#include "inventory/HandbookPrefab.h"

#include "inventory/UIHandbookDirector.h"

void HandbookPrefab::Init(std::shared_ptr<ProtoData::HandbookTarget> data) {
    curdata_player = std::move(data);
    type = HandbookPrefabType::player;
    if (statusImg) statusImg->SetActive(curdata_player && curdata_player->status());
}

void HandbookPrefab::OnHandbookPrefabChosen(bool isOn) {
    if (!isOn) return;
    if (type == HandbookPrefabType::player && UIHandbookDirector::mInstance && curdata_player)
        UIHandbookDirector::mInstance->UpdataCurHandbook(curdata_player);
}
