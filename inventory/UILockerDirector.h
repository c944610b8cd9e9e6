#pragma once
#include <array>
#include <memory>
#include <string>

#include "bat/Save.pb.h"
#include "data/Collections.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "engine/ui/ToggleGroup.h"
#include "inventory/BagItemPrefabType.h"
#include "world/InstallSaveDataControl.h"

// The locker screen: moves stacks between a locker and the bag.
class UILockerDirector : public engine::Behaviour {
public:
    static inline UILockerDirector* mInstance = nullptr;

    static constexpr int lockerNumber = 42;
    static constexpr int bagCells = 99;

    // The screen, set by the scene; the moves work without it.
    engine::Ref<engine::GameObject> Canvas_locker;
    engine::Ref<engine::GameObject> bagitemGrid, lockeritemGrid;
    std::shared_ptr<engine::ObjectTemplate> bagitemPrefab_empty;
    int bagitemNumber = 0;
    SaveList<ProtoData::BagItem> curLockerItemList;
    std::array<std::shared_ptr<ProtoData::BagItem>, bagCells> curBagItemArray;
    std::array<std::shared_ptr<ProtoData::BagItem>, lockerNumber> curlockerItemArray;
    engine::Ref<InstallSaveDataControl> InstallSaveData;
    bool isOpen = false;

    void Awake() override;
    void OnDestroy() override;

    // Opens the screen for that locker, or closes it when it is open.
    void CallBackForLockerUIBtn(InstallSaveDataControl* _data);
    // One unit of a locker stack goes into the bag.
    void LockerToBag(std::shared_ptr<ProtoData::BagItem> _data);
    // One unit of a bag stack goes into the locker.
    void BagToLocker(std::shared_ptr<ProtoData::BagItem> _data);
    // Writes the content back and closes.
    void Exit();
    // The HUD left the locker canvas some other way: the visit ends as Exit ends it.
    void OnLockerCanvasLeft();

    void InitData();
    // The bag grid shows every cell of the bag's capacity, the locker grid its 42 cells.
    void InitBag();
    void InitLocker();
    // Puts a cell for `data` (the empty cell for none) into `parent` at `index`, -1 appending.
    void InitChildforGrid(const engine::ObjectTemplate* obj_target, engine::GameObject* parent,
                          std::shared_ptr<ProtoData::BagItem> data, BagItemPrefabType type, int index);

    // The locker's content text: "index,id,name,type,number,durable,clip,fresh,weight;" per stack,
    // with '.' as the decimal mark whatever the locale. Entries that cannot be read are skipped
    // with a log line, so one damaged entry never costs the others.
    void Parse_Itemlist(const std::string& itemlist);
    static SaveList<ProtoData::BagItem> ReadItemlist(const std::string& itemlist);
    static std::string WriteItemlist(const SaveList<ProtoData::BagItem>& items);

    // The locker opened last, open or not; none once it is gone.
    const InstallSaveDataControl* LastLocker() const { return mLastLocker.get(); }

private:
    void WriteBack();
    int FirstEmptyCell() const;
    void FillArrays();
    void RebuildCell(const engine::Ref<engine::GameObject>& grid, int index,
                     std::shared_ptr<ProtoData::BagItem> data, BagItemPrefabType type);
    const engine::ObjectTemplate* CellTemplate(const ProtoData::BagItem* data) const;
    void SizeBagGrid();
    bool mMoving = false;
    engine::Ref<InstallSaveDataControl> mLastLocker;
    bool mGridSizeRead = false;
    engine::Vector2 mGridSize{0.0f}, mGridAnchor{0.0f};
};
