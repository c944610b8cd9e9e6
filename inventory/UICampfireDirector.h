#pragma once
#include <tsl/ordered_map.h>

#include <array>
#include <map>
#include <memory>
#include <string>

#include "bat/Save.pb.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "inventory/InventoryItemIds.h"
#include "ui/PropLoadingBar.h"

// The campfire cooking screen: one raw unit becomes one cooked unit behind the bar.
class UICampfireDirector : public engine::Behaviour {
public:
    static inline UICampfireDirector* mInstance = nullptr;

    const std::array<std::string, 3> specialID_targets = {InventoryItemIds::kRoastMeat,
                                                          InventoryItemIds::kCannedBoiledWater,
                                                          InventoryItemIds::kJuggedBoiledWater};
    const std::map<std::string, std::string> mapDic_target = {
        {InventoryItemIds::kRoastMeat, InventoryItemIds::kRawMeat},
        {InventoryItemIds::kCannedBoiledWater, InventoryItemIds::kCannedInfectedWater},
        {InventoryItemIds::kJuggedBoiledWater, InventoryItemIds::kJuggedInfectedWater}};
    std::map<std::string, std::string> mapDic_origin;
    tsl::ordered_map<std::string, int> curOriginDic;
    engine::Ref<engine::GameObject> campfireGrid;
    engine::Ref<engine::ToggleGroup> toggleGroup_campfire;
    engine::Ref<engine::Text> nameT, introT;
    std::shared_ptr<ProtoData::BagItem> cur_item;
    std::string last_id;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Init();
    // A stack of the campfire grid was chosen.
    void UpdateCampfireItem(std::shared_ptr<ProtoData::BagItem> _data);
    void OnCombinationBtnPressed();
    void WaitToCombination();
    void GetList_Origin();
    void ClearCampfireGrid();
    void UpdateIntro();
    void ClearIntro();
    void CreateMap_OriginmapDic();

    bool IsCooking() const { return static_cast<bool>(mBar); }

private:
    // One bar at a time: the raw food of the press is cooked when it completes.
    engine::Ref<PropLoadingBar> mBar;
    std::string mPressedRaw;
};
