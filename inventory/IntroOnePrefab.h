#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

// One ingredient row of a recipe: what the bag holds against what is needed.
class IntroOnePrefab : public engine::Behaviour {
public:
    engine::Ref<engine::Text> numberT;
    int bag = 0;
    int need = 0;

    void Init(const std::string& number_bag, const std::string& number_need);
};
