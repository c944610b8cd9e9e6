/*
 * Moves its object along its own right and forward axes and pushes its body upward on the jump
 * button, once per contact.
 */
#include "debug/Jump.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Rigidbody.h"

void Jump::Update() {
    auto* t = transform();
    const engine::Vector3 move =
        engine::Input::GetAxis("Horizontal") * t->right() + engine::Input::GetAxis("Vertical") * t->forward();
    t->Translate(move * engine::Time::deltaTime * speed);
    t->SetRotation(engine::Quaternion(1, 0, 0, 0));
    if (engine::Input::GetButtonDown("Jump")) DoJump();
}

void Jump::DoJump() {
    if (!grounded) return;
    if (auto* body = GetComponent<engine::Rigidbody>()) body->AddForce({0, jumpSpeed, 0});
    // Cleared even when there was no body to push, so a collision must come first either way.
    grounded = false;
}

void Jump::OnCollisionEnter(const engine::Collision&) {
    grounded = true;
    engine::Log::Info("I'm colliding with something!");
}
