/*
 * Plain record of one touch during a controller's move; its accessors go through the raw collider
 * pointer, so they need that collider to be alive.
 */
#pragma once
#include "engine/Math.h"

namespace engine {

class CharacterController;
class Collider;
class Rigidbody;
class GameObject;
class Transform;

// One contact of a character controller's move.
struct ControllerColliderHit {
    CharacterController* controller = nullptr;
    Collider* collider = nullptr;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    Vector3 moveDirection{0.0f};
    float moveLength = 0.0f;

    Rigidbody* rigidbody() const;
    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace engine
