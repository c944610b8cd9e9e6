/*
 * Places one letter when its spot starts: it picks a transform at random, drops that position to
 * the ground and instantiates the template for index there. LetterManager decides which spots are
 * activated.
 */
#include "world/LetterLogic.h"

#include <string>

#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"

void LetterLogic::Start() {
    // The spot itself comes first, then its active points.
    const auto points = GetComponentsInChildren<engine::Transform>();
    // The upper bound has to be exclusive: a spot with three points gives four entries, indices 0
    // to 3.
    const engine::Transform* chosen = points[engine::Random::Range(0, static_cast<int>(points.size()))];
    const engine::Vector3 ground = DetectGround(chosen->position());
    // Template numbers start at 1, so index 0 loads "Prefabs/Letter/L_1" and index 9 loads
    // "Prefabs/Letter/L_10".
    const std::string path = kLetterPathPrefix + std::to_string(index + 1);
    auto letter = engine::Resources::Load<engine::ObjectTemplate>(path);
    if (!letter) {
        engine::Log::Warning("LetterLogic: no letter template \"{}\"", path);
        return;
    }
    // The letter must be a direct child, since LetterIconShow looks for this component on its
    // parent.
    letter->Instantiate(ground, engine::Math::Identity, transform());
}

engine::Vector3 LetterLogic::DetectGround(engine::Vector3 position) const {
    engine::RaycastHit hit;
    // Trigger volumes (water, town ground markers, pick-up ranges) are not ground to lie on.
    if (engine::Physics::Raycast(position, engine::Math::Down, hit, 100.0f,
                                 engine::LayerMask::DefaultRaycastLayers,
                                 engine::QueryTriggerInteraction::Ignore))
        return hit.point;
    return position;
}
