#pragma once
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

// The five vital values as numbers.
class UIPlayerPropertyShow : public engine::Behaviour {
public:
    engine::Ref<engine::Text> Text_HP, Text_HU, Text_DR, Text_IM, Text_VI;

    void Update() override;
};
