#include "inventory/HandbookPrefab.h"

#include "inventory/GridCells.h"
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

void HandbookPrefab::JoinGroup(engine::ToggleGroup* group) {
    GridCells::JoinGroup(toggle.get(), group);
}

void HandbookPrefab::Choose(bool isOn) {
    if (toggle) toggle->SetIsOn(isOn);
}

void HandbookPrefab::Unchoose() {
    if (toggle) toggle->SetIsOnWithoutNotify(false);
}
