#pragma once
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ObjectTemplate.h"

// A drop prototype that never dropped anything.
class ItemDrop : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<engine::ObjectTemplate>> prop;

    void Prop() {}
};
