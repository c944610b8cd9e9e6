#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

// A placed planting plot: up to five seeds, one on each child of its "PositionList", each growing
// as it stands. Planted seeds live only in the running scene.
class PlantedSlotLogic : public engine::Behaviour {
public:
    static constexpr const char* kSlotListName = "PositionList";
    static constexpr const char* kSeedFolder = "Prefabs/ItemPrefab/Seed/";

    // Per slot: 0 while free, else the item id of the seed planted there.
    std::vector<int> seedType;
    std::vector<float> seedProcess;
    int maxNum = 5;
    std::vector<engine::Ref<engine::Transform>> Positions;
    engine::Ref<engine::Transform> T;

    void Start() override;

    // Plants the seed `seedId` in the first free slot; nothing when every slot is taken.
    void PlanteSeed(int seedId);
    void ReadDataInit() {}
    // Slots that hold a seed.
    int PlantedCount() const;

private:
    void FindSlots();
};
