#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

// Runs one to six dots after a loading text, a step every intervalTime seconds.
class LoadingText : public engine::Behaviour {
public:
    float delatTime = 0.0f;
    float intervalTime = 0.3f;
    int continuedTime = 0;
    engine::Ref<engine::Text> text;
    std::string initString;

    void Start() override;
    void Update() override;
};
