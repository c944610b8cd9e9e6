#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

// One output row of a dismantling entry.
class IntroResolvePrefab : public engine::Behaviour {
public:
    engine::Ref<engine::Text> numberT;

    void Init(const std::string& number);
};
