#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "inventory/BagModle.h"

// The inventory service and the bag screen of the play scene.
// Filled in later: the bag's stacks, its cells and screen, and the item use paths.
class UIBagDirector : public engine::Behaviour {
public:
    static inline UIBagDirector* mInstance = nullptr;

    BagModle bagModle = BagModle::bag;

    void Awake() override;
    void OnDestroy() override;

    // A drug's cure codes, up to five digits read left to right: 0 ends them, 1 cures bleeding,
    // fracture and disease, 2 the fracture, 3 bleeding, 4 disease; anything else does nothing.
    void AttributeTransfer_BagItemUser_DrugDebuff(const std::string& num_debuff);
};
