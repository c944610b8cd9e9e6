#pragma once
#include <memory>
#include <string>

#include "bat/Save.pb.h"
#include "data/Collections.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "world/InstallSaveDataControl.h"

// The locker screen: moves stacks between a locker and the bag.
class UILockerDirector : public engine::Behaviour {
public:
    static inline UILockerDirector* mInstance = nullptr;

    static constexpr int lockerNumber = 42;

    SaveList<ProtoData::BagItem> curLockerItemList;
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
    // Filled in later: the screen's two grids of cells.

    // The locker's content text: "index,id,name,type,number,durable,clip,fresh,weight;" per stack,
    // with '.' as the decimal mark whatever the locale. Entries that cannot be read are skipped
    // with a log line, so one damaged entry never costs the others.
    void Parse_Itemlist(const std::string& itemlist);
    static SaveList<ProtoData::BagItem> ReadItemlist(const std::string& itemlist);
    static std::string WriteItemlist(const SaveList<ProtoData::BagItem>& items);

private:
    void WriteBack();
    int FirstEmptyCell() const;
    bool mMoving = false;
};
