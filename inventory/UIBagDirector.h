#pragma once
#include "engine/Behaviour.h"
#include "inventory/BagModle.h"

// The inventory service and the bag screen of the play scene.
class UIBagDirector : public engine::Behaviour {
public:
    static inline UIBagDirector* mInstance = nullptr;

    BagModle bagModle = BagModle::bag;

    void Awake() override;
    void OnDestroy() override;
};
