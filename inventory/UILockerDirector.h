#pragma once
#include <memory>
#include <string>

#include "bat/Save.pb.h"
#include "data/Collections.h"
#include "engine/Behaviour.h"

// The locker screen: moves stacks between a locker and the bag.
class UILockerDirector : public engine::Behaviour {
public:
    static inline UILockerDirector* mInstance = nullptr;

    static constexpr int lockerNumber = 42;

    SaveList<ProtoData::BagItem> curLockerItemList;

    void Awake() override;
    void OnDestroy() override;

    // Filled in later: a stack of the locker goes into the bag.
    void LockerToBag(std::shared_ptr<ProtoData::BagItem> _data);
    // Filled in later: a stack of the bag goes into the locker.
    void BagToLocker(std::shared_ptr<ProtoData::BagItem> _data);

    // The locker's content text: "index,id,name,type,number,durable,clip,fresh,weight;" per stack,
    // with '.' as the decimal mark whatever the locale. Entries that cannot be read are skipped
    // with a log line, so one damaged entry never costs the others.
    void Parse_Itemlist(const std::string& itemlist);
    static SaveList<ProtoData::BagItem> ReadItemlist(const std::string& itemlist);
    static std::string WriteItemlist(const SaveList<ProtoData::BagItem>& items);
};
