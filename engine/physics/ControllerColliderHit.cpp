/*
 * Derives the body, object and transform of a hit from its collider on request, giving null when
 * the hit has no collider.
 */
#include "engine/physics/ControllerColliderHit.h"

#include "engine/physics/Collider.h"

namespace engine {

Rigidbody* ControllerColliderHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}
GameObject* ControllerColliderHit::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}
Transform* ControllerColliderHit::transform() const {
    return collider ? collider->transform() : nullptr;
}

}  // namespace engine
