#pragma once
#include <string>

#include "engine/Behaviour.h"

// A pick-up prototype: while looked at, a label and a "PickUp" button that removes the item.
class ItemData : public engine::Behaviour {
public:
    std::string name;
    bool showInfo = false;

    void Start() override;
    void FixedUpdate() override;
    void OnGUI() override;
    void InBackPack() {}
    void PickUp() {}
};
