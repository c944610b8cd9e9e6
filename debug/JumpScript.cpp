/*
 * Sets the body's velocity to 10 along the object's forward axis, replacing whatever motion it had
 * before.
 */
#include "debug/JumpScript.h"

#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/physics/Rigidbody.h"

void JumpScript::Jump() {
    engine::Log::Info("Jump");
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetVelocity(transform()->forward() * 10.0f);
}

void JumpScript::OnCollisionEnter(const engine::Collision&) {
    grounded = true;
}
