#pragma once
#include <memory>

#include "bat/Save.pb.h"
#include "engine/Behaviour.h"

// The campfire cooking screen.
class UICampfireDirector : public engine::Behaviour {
public:
    static inline UICampfireDirector* mInstance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // Filled in later: a stack of the campfire grid was chosen.
    void UpdateCampfireItem(std::shared_ptr<ProtoData::BagItem> _data);
};
