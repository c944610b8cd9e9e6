/*
 * Holds what a ray hit as plain data; a default-made value has a null collider, zero vectors and
 * zero distance.
 */
#pragma once
#include "engine/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;

    Rigidbody* rigidbody() const;
    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace engine
