#pragma once
#include <memory>

#include "bat/Save.pb.h"
#include "engine/Behaviour.h"

// The locker screen: moves stacks between a locker and the bag.
class UILockerDirector : public engine::Behaviour {
public:
    static inline UILockerDirector* mInstance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // Filled in later: a stack of the locker goes into the bag.
    void LockerToBag(std::shared_ptr<ProtoData::BagItem> _data);
    // Filled in later: a stack of the bag goes into the locker.
    void BagToLocker(std::shared_ptr<ProtoData::BagItem> _data);
};
