#pragma once
#include "engine/Behaviour.h"

// A jump test bound to a button: throws its body forward.
class JumpScript : public engine::Behaviour {
public:
    bool grounded = true;

    void Jump();
    void OnCollisionEnter(const engine::Collision& collision) override;
};
