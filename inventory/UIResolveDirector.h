#pragma once
#include <memory>

#include "bat/StaticExcel.pb.h"
#include "engine/Behaviour.h"

// The dismantling screen beside the bag.
class UIResolveDirector : public engine::Behaviour {
public:
    static inline UIResolveDirector* mInstace = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // Filled in later: the list of what the bag holds that can be dismantled.
    void RefreshResolve();
    // Filled in later: the chosen entry is forgotten.
    void ViewSkipResolveClear();
    // Filled in later: a dismantling entry was chosen.
    void UpdateResolve(std::shared_ptr<const ProtoData::Resolve> _data);
};
