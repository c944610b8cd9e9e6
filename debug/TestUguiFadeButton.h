#pragma once
#include "engine/Behaviour.h"

// A button of an interface trial; a press only says so in the log.
class TestUguiFadeButton : public engine::Behaviour {
public:
    void OnClick();
};
