/*
 * Decides each frame whether the creature sees the player and leaves the answer in haveSomething
 * for other behaviours to read. A player inside the flat triangle ahead must also be reached by a
 * ray; a driving player is noticed at close range from any side. realdistance is the range in use,
 * distance the normal one that it falls back to.
 */
#include "creatures/VisualRange.h"

#include <cmath>

#include "creatures/AIAnimator.h"
#include "creatures/ZombieIncident.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/physics/Physics.h"
#include "player/CharacterGlobleInfo.h"

using engine::Vector3;

namespace {

// The ray may hit a child collider, so the tag is looked for on the hit object and then on each
// parent.
bool TaggedUp(engine::GameObject* go, const char* tag) {
    for (auto* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (t->gameObject()->CompareTag(tag)) return true;
    return false;
}

}  // namespace

void VisualRange::Start() {
    agent = gameObject()->GetComponent<engine::NavMeshAgent>();
    if (gameObject()->CompareTag("Zombie")) aicontrol = gameObject()->GetComponent<AIAnimator>();
    if (auto* player = engine::GameObject::FindWithTag("Player")) {
        cube = player->transform();
        characterGlobleInfo = player->GetComponent<CharacterGlobleInfo>();
    }
    realdistance = distance;
}

bool VisualRange::Driving() const {
    return characterGlobleInfo && characterGlobleInfo->isDrive;
}

float VisualRange::triangleArea(float v0x, float v0y, float v1x, float v1y, float v2x, float v2y) {
    // Half the absolute cross product: corners (0,0), (4,0) and (0,3) give 12 * 0.5 = 6.
    return std::abs(v0x * v1y + v1x * v2y + v0y * v2x - v0y * v1x - v1y * v2x - v0x * v2y) * 0.5f;
}

bool VisualRange::isINTriangle(const Vector3& point, const Vector3& a, const Vector3& b, const Vector3& c) {
    const float abc = triangleArea(a.x, a.z, b.x, b.z, c.x, c.z);
    const float abp = triangleArea(a.x, a.z, b.x, b.z, point.x, point.z);
    const float apc = triangleArea(a.x, a.z, point.x, point.z, c.x, c.z);
    const float pbc = triangleArea(point.x, point.z, b.x, b.z, c.x, c.z);
    // A point inside splits the triangle into three parts that add up to its area, while one
    // outside makes the sum larger; 0.01 absorbs rounding. Only x and z count, so height is
    // ignored.
    return std::abs(abc - (abp + apc + pbc)) <= 0.01f;
}

void VisualRange::Update() {
    // A range stretched by SeeFarther lasts only while an incident runs.
    if (!ZombieIncident::IsRunning()) realdistance = distance;
    if (!cube) return;
    const Vector3 a = transform()->position();
    const Vector3 e = transform()->eulerAngles();
    // eyeView is the angle to each side, so 30 opens 60 degrees. The far edge is straight: at
    // range 5 the corners lie 5 away, but dead ahead sight ends at about 4.33.
    const Vector3 b = a + engine::Math::Euler(e.x, e.y - eyeView, e.z) * engine::Math::Forward * realdistance;
    const Vector3 c = a + engine::Math::Euler(e.x, e.y + eyeView, e.z) * engine::Math::Forward * realdistance;
    const Vector3 p = cube->position();

    if (isINTriangle(p, a, b, c)) {
        const Vector3 from = a + engine::Math::Up;
        const Vector3 direction = p - a - engine::Math::Up;
        // A ray that hits nothing, or something else, leaves haveSomething as it was; only leaving
        // the triangle clears it.
        if (!engine::Physics::Raycast(from, direction, hitinfo, kRayLength,
                                      engine::LayerMask::DefaultRaycastLayers,
                                      engine::QueryTriggerInteraction::Ignore, {gameObject()}))
            return;
        auto* hit = hitinfo.gameObject();
        if (TaggedUp(hit, "Player") || (Driving() && TaggedUp(hit, "Car"))) Seen();
        return;
    }
    if (Driving() && engine::Math::Distance(a, p) <= kDrivingSight) {
        Seen();
        return;
    }
    haveSomething = false;
}

void VisualRange::Seen() {
    if (gameObject()->CompareTag("Zombie") && aicontrol) aicontrol->ZomibeThinkTime();
    haveSomething = true;
}

void VisualRange::SeeFarther() {
    // 41 of 100 draws stretch the range, 5 to 7.5; the others set it back to normal.
    realdistance = engine::Random::Range(0, 100) <= 40 ? distance * 1.5f : distance;
}

void VisualRange::FollowAttack() {
    if (agent && cube && agent->isOnNavMesh()) agent->SetDestination(cube->position());
}
