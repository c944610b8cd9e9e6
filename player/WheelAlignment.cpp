/*
 * Moves a wheel model to match its collider each frame. A ray along the suspension decides the
 * height, the steering angle and the accumulated spin give the rotation, and a strong sideways
 * slip spawns an effect at the contact point.
 */
#include "player/WheelAlignment.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

void WheelAlignment::Update() {
    engine::WheelCollider* c = correspongdingCollider.get();
    if (!c) return;
    engine::Transform* ct = c->transform();
    // A wheel that neither moved nor turns stays where it was put (a parked car's).
    const uint64_t stamp = ct->worldStamp();
    if (stamp == mPlacedStamp && c->rpm() == 0.0f && c->steerAngle == mPlacedSteer) return;
    mPlacedStamp = stamp;
    mPlacedSteer = c->steerAngle;
    const engine::Vector3 up = ct->up();
    const engine::Vector3 centre = ct->TransformPoint(c->center);

    engine::RaycastHit hit;
    engine::Physics::IgnoreList ignore;
    // The car's own body is left out, so the ray cannot stop on the car the wheel belongs to.
    if (auto* body = c->attachedRigidbody()) ignore.push_back(body->gameObject());
    // The ray reaches the lowest point of a fully extended wheel: suspension 0.2 and radius 0.4
    // give 0.6. A hit is where the tyre touches, so the centre sits one radius above it; a miss
    // hangs the wheel at full extension.
    if (engine::Physics::Raycast(centre, -up, hit, c->suspensionDistance + c->radius,
                                 engine::LayerMask::DefaultRaycastLayers,
                                 engine::QueryTriggerInteraction::Ignore, ignore))
        transform()->SetPosition(hit.point + up * c->radius);
    else
        transform()->SetPosition(centre - up * c->suspensionDistance);

    transform()->SetRotation(ct->rotation() * engine::Math::Euler(RotationValue, c->steerAngle, 90.0f));
    // One turn a minute is 360 / 60 = 6 degrees a second, so 60 rpm adds 360 degrees in a second.
    RotationValue += c->rpm() * 6.0f * engine::Time::deltaTime;

    engine::WheelHit ground;
    if (SlipPrefab && c->GetGroundHit(ground) && std::abs(ground.sidewaysSlip) > 10.0f)
        engine::Instantiate(*SlipPrefab, ground.point, engine::Math::Identity);
}
