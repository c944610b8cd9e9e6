#pragma once
#include <memory>

#include "bat/StaticExcel.pb.h"
#include "engine/Behaviour.h"

// Carries the starting pack bought in the coin shop from the start screen into the new game.
class TmpData : public engine::Behaviour {
public:
    static inline TmpData* mInstance = nullptr;

    // None unless a pack was bought.
    std::shared_ptr<const ProtoData::AppPurchase> data;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Removes the carrier 1 second later, once the new game's bag is built.
    void Destroy();
};
