/*
 * Helps creatures pick places to walk to: ground and water are found by casting rays downwards,
 * and walking legs are random points ahead of or behind a transform. It keeps no state, so the
 * calls need no order.
 */
#include "creatures/CreatureGround.h"

#include <cmath>

#include "engine/Random.h"
#include "engine/physics/Physics.h"

using engine::Random;
using engine::Vector3;

Vector3 CreatureGround::Below(const engine::GameObject* self, const Vector3& position, float length) {
    engine::RaycastHit hit;
    const engine::Physics::IgnoreList ignore =
        self ? engine::Physics::IgnoreList{self} : engine::Physics::IgnoreList{};
    if (engine::Physics::Raycast(position, engine::Math::Down, hit, length,
                                 engine::LayerMask::DefaultRaycastLayers,
                                 engine::QueryTriggerInteraction::Ignore, ignore))
        return hit.point;
    // A miss returns the position unchanged, so the caller cannot tell it from a hit.
    return position;
}

Vector3 CreatureGround::OffsetWithinScale(const engine::Transform& t) {
    const Vector3 scale = t.localScale();
    // A scale of 5 gives floor(2.5) = 2 and so draws from -2 upwards; a scale from 0 to below 2
    // gives 0 and no offset.
    const int hx = static_cast<int>(std::floor(scale.x / 2.0f)),
              hz = static_cast<int>(std::floor(scale.z / 2.0f));
    return {static_cast<float>(Random::Range(-hx, hx)), 0.0f, static_cast<float>(Random::Range(-hz, hz))};
}

Vector3 CreatureGround::LegBehind(const engine::Transform& t, float distance) {
    const Vector3 e = t.eulerAngles();
    const auto behind = engine::Math::Euler(e.x, e.y + 180.0f, e.z);
    // A distance of 10 yields a leg between 5 and 10 long.
    return t.position() + behind * Vector3(0.0f, 0.0f, distance * Random::Range(0.5f, 1.0f));
}

Vector3 CreatureGround::LegAhead(const engine::Transform& t, float distance) {
    const Vector3 e = t.eulerAngles();
    // Turns up to 60 degrees to either side, so successive legs wander instead of running
    // straight.
    const auto turn = engine::Math::Euler(e.x, e.y + Random::Range(-60.0f, 60.0f), e.z);
    return t.position() + turn * engine::Math::Forward * distance * Random::Range(0.5f, 1.0f);
}

bool CreatureGround::OverWater(const engine::GameObject* self, const Vector3& position,
                               engine::RaycastHit& hit) {
    // Starts 40 above and so reaches 60 below the position; trigger volumes count.
    return engine::Physics::Raycast(position + Vector3(0.0f, 40.0f, 0.0f), engine::Math::Down, hit, 100.0f,
                                    ~0, engine::QueryTriggerInteraction::Collide, {self}) &&
           hit.gameObject()->CompareTag("Inwater");
}
