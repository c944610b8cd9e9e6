#pragma once
#include <limits>
#include <vector>

#include "engine/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class GameObject;

// Queries against the colliders of the scene. Rules shared by all of them: a collider that holds
// the query's start is not hit, a hit never lies at distance 0, back faces of meshes and terrains
// are not hit, and the colliders of the `ignore` objects (and their children) are passed over.
class Physics {
public:
    static inline Vector3 gravity{0.0f, -9.81f, 0.0f};
    // Whether queries report trigger volumes when they do not say.
    static inline bool queriesHitTriggers = true;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    using IgnoreList = std::vector<const GameObject*>;

    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Infinity, int layerMask = LayerMask::DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                        const IgnoreList& ignore = {});
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
                        int layerMask = LayerMask::DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit along the ray, in the order found (not sorted by distance).
    static std::vector<RaycastHit> RaycastAll(
        const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
        int layerMask = LayerMask::DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal, const IgnoreList& ignore = {});
    // Colliders touching or inside the sphere, character controllers included.
    static std::vector<Collider*> OverlapSphere(
        const Vector3& position, float radius, int layerMask = LayerMask::DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal, const IgnoreList& ignore = {});
    // The first collider a moving sphere meets; colliders it starts in are passed over.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = Infinity, int layerMask = LayerMask::DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                           const IgnoreList& ignore = {});

    // Whether a query with these settings may report this collider.
    static bool Accepts(const Collider* c, int layerMask, QueryTriggerInteraction triggers,
                        const IgnoreList& ignore);
};

}  // namespace engine
