#pragma once
#include <cstdint>
#include <string>

#include "engine/Math.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshHit.h"

class dtCrowd;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

class NavMeshAgent;

// The navigation mesh of the running scene and the crowd that walks it. The crowd steps once a
// frame in the engine's navigation phase, with scaled time.
class NavMesh {
public:
    // Replaces the loaded mesh; agents that are on stand again where they are. A mesh Detour
    // rejects leaves no mesh, with the reason in `error`.
    static bool Load(const NavMeshData& data, std::string* error = nullptr);
    // A baked file. Missing or damaged: logged, and the scene has no mesh.
    static bool LoadFile(const std::string& path);
    static void Clear();
    static bool isLoaded();
    // The settings the loaded mesh was baked with.
    static const NavMeshBuildSettings& settings();

    // The nearest mesh point within `maxDistance` across and `heightTolerance` up or down, so a
    // point under a roof is not taken for the roof.
    static bool SamplePosition(const Vector3& point, NavMeshHit& hit, float maxDistance,
                               float heightTolerance);

    // Paths planned from scratch since start-up (target adjustments are not plans).
    static uint64_t pathPlanCount();

    // --- the agents' side
    static dtCrowd* crowd();
    static dtNavMeshQuery* query();
    static const dtQueryFilter* filter();
    static void Register(NavMeshAgent* agent);
    static void Unregister(NavMeshAgent* agent);
    static void CountPlan();
};

}  // namespace engine
