#pragma once
#include "engine/Behaviour.h"

// A walking and jumping test on the input axes; it jumps again only after touching something.
class Jump : public engine::Behaviour {
public:
    float speed = 3.0f;
    float jumpSpeed = 50.0f;
    bool grounded = true;

    void Update() override;
    void DoJump();
    void OnCollisionEnter(const engine::Collision& collision) override;
    void Main() {}
};
