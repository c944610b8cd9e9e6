#pragma once
#include "engine/Behaviour.h"

// Self-test of the message machinery: writes a two-field message, reads it back and logs both.
class Test : public engine::Behaviour {
public:
    void Start() override;
};
