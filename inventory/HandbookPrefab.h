#pragma once
#include <memory>

#include "bat/StaticExcel.pb.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "inventory/HandbookPrefabType.h"

// A recipe cell of the handbook grid and of the NPC screen's recipe grid.
class HandbookPrefab : public engine::Behaviour {
public:
    std::shared_ptr<ProtoData::HandbookTarget> curdata_player;
    // The NPC screen's recipe: the shared table row itself.
    std::shared_ptr<const ProtoData::NPCHandbookTarget> curdata_npc;
    engine::Ref<engine::GameObject> statusImg;
    engine::Ref<engine::Toggle> toggle;
    HandbookPrefabType type = HandbookPrefabType::none;

    void Init(std::shared_ptr<ProtoData::HandbookTarget> data);
    void Init(std::shared_ptr<const ProtoData::NPCHandbookTarget> data);
    void OnHandbookPrefabChosen(bool isOn);
};
