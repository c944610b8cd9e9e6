/*
 * Owns the scene's Detour mesh with its query and crowd, and steps that crowd each frame. Load
 * builds all three from baked tiles and then places the registered agents; Unload takes the agents
 * off before freeing them. Agents stay registered while no mesh is loaded, so a later Load can
 * place them. The first Load or Register adds the engine hooks, and the shutdown hook drops both
 * mesh and agents.
 */
#include "engine/navigation/NavMesh.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/navigation/NavMeshAgent.h"

namespace engine {

namespace {

// Room for every creature of a busy map; an agent beyond it stays off the mesh, with a log line.
constexpr int kMaxAgents = 1024;
// The most nodes one path search may use; a search that runs out yields only a partial path.
constexpr int kQueryNodes = 4096;

// Detour allocates these objects itself, so they must go back through its own free functions and
// not through delete.
struct DtFree {
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
    void operator()(dtCrowd* p) const { dtFreeCrowd(p); }
};

struct State {
    std::unique_ptr<dtNavMesh, DtFree> mesh;
    std::unique_ptr<dtNavMeshQuery, DtFree> query;
    std::unique_ptr<dtCrowd, DtFree> crowd;
    dtQueryFilter filter;  // every walkable polygon, as the crowd's own default
    NavMeshBuildSettings settings;
    std::vector<NavMeshAgent*> agents;  // switched on, in the order they came on
    uint64_t plans = 0;
};

State& S() {
    // Never freed, like the engine: agents may still leave the crowd from static destructors.
    static State* s = new State();
    return *s;
}

void Step() {
    State& s = S();
    // A paused game has no scaled time, so the crowd stands still.
    if (!s.crowd || Time::deltaTime <= 0.0f) return;
    // A copy, so agents may register, unregister or be destroyed during the step; a Ref to a
    // destroyed agent tests false and is skipped.
    std::vector<Ref<NavMeshAgent>> agents(s.agents.begin(), s.agents.end());
    for (auto& a : agents)
        if (a) a->BeforeStep();
    // One update moves the whole crowd, so every agent has its BeforeStep first and its AfterStep
    // only when all have moved.
    s.crowd->update(Time::deltaTime, nullptr);
    for (auto& a : agents)
        if (a) a->AfterStep();
}

void EnsureHooks() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    Engine::Instance().AddHook(Engine::Phase::Navigation, Step);
    Engine::Instance().AddHook(Engine::Phase::Shutdown, [] {
        // Must come before the list is emptied, because Unload goes through that list to take the
        // agents off.
        NavMesh::Clear();
        S().agents.clear();
    });
}

void Unload() {
    State& s = S();
    // Agents leave while the crowd still exists. The crowd and the query both point into the mesh,
    // so the mesh goes last.
    for (auto* a : s.agents) a->Unplace();
    s.crowd.reset();
    s.query.reset();
    s.mesh.reset();
}

// Cheaper than Detour's samples' high-quality setting; crowds of a hundred stay smooth with it.
void SetAvoidance(dtCrowd& crowd) {
    // Starts from the values the crowd set up in slot 0, so the fields not named below keep them.
    dtObstacleAvoidanceParams p = *crowd.getObstacleAvoidanceParams(0);
    p.velBias = 0.5f;
    p.adaptiveDivs = 5;
    p.adaptiveRings = 2;
    p.adaptiveDepth = 1;
    crowd.setObstacleAvoidanceParams(0, &p);
}

}  // namespace

bool NavMesh::Load(const NavMeshData& data, std::string* error) {
    EnsureHooks();
    // The old mesh goes first, so a failed load leaves none rather than the previous one.
    Unload();
    State& s = S();
    // Also frees whatever was built so far, so isLoaded never reports a half-made mesh.
    auto fail = [&](const char* why) {
        if (error) *error = why;
        Unload();
        return false;
    };
    s.mesh.reset(dtAllocNavMesh());
    dtNavMeshParams params{};
    params.orig[0] = data.origin.x;
    params.orig[1] = data.origin.y;
    params.orig[2] = data.origin.z;
    // Origin and tile size must match the bake, since Detour uses them to work out which tile a
    // point falls in.
    params.tileWidth = params.tileHeight = data.settings.tileWorldSize();
    params.maxTiles = data.MaxTiles();
    params.maxPolys = data.MaxPolysPerTile();
    if (!s.mesh || dtStatusFailed(s.mesh->init(&params))) return fail("Detour refused the tile grid");
    for (const auto& tile : data.tiles) {
        if (tile.data.empty()) continue;
        // With DT_TILE_FREE_DATA the mesh takes over the buffer and releases it with dtFree, so
        // each tile needs its own copy from dtAlloc.
        auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.data.size()), DT_ALLOC_PERM));
        if (!copy) return fail("out of memory");
        std::memcpy(copy, tile.data.data(), tile.data.size());
        if (dtStatusFailed(
                s.mesh->addTile(copy, static_cast<int>(tile.data.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
            // A refused tile was not taken over, so the buffer is still ours to free.
            dtFree(copy);
            return fail("Detour refused a tile");
        }
    }
    s.query.reset(dtAllocNavMeshQuery());
    if (!s.query || dtStatusFailed(s.query->init(s.mesh.get(), kQueryNodes)))
        return fail("query set-up failed");
    s.crowd.reset(dtAllocCrowd());
    if (!s.crowd || !s.crowd->init(kMaxAgents, data.settings.agentRadius, s.mesh.get()))
        return fail("crowd set-up failed");
    SetAvoidance(*s.crowd);
    s.settings = data.settings;
    // Comes last so that crowd, query and settings are all ready when an agent is placed. Walking
    // a copy lets the list change meanwhile.
    for (auto* a : std::vector<NavMeshAgent*>(s.agents)) a->Place();
    return true;
}

bool NavMesh::LoadFile(const std::string& path) {
    auto bytes = Files::ReadAll(path);
    if (!bytes) {
        Log::Error("NavMesh: {} is missing; creatures have no mesh to walk", path);
        Clear();
        return false;
    }
    std::string why;
    auto data = NavMeshData::Parse(*bytes, &why);
    // Both steps report into the same string, so the log names the reason of whichever failed.
    if (!data || !Load(*data, &why)) {
        Log::Error("NavMesh: {} is damaged ({}); creatures have no mesh to walk", path, why);
        Clear();
        return false;
    }
    return true;
}

void NavMesh::Clear() {
    Unload();
}

bool NavMesh::isLoaded() {
    return S().crowd != nullptr;
}

const NavMeshBuildSettings& NavMesh::settings() {
    return S().settings;
}

bool NavMesh::SamplePosition(const Vector3& point, NavMeshHit& hit, float maxDistance,
                             float heightTolerance) {
    hit = NavMeshHit{};
    State& s = S();
    if (!s.query) return false;
    // Half sizes of the search box; negative limits count as 0.
    const float extents[3] = {std::max(maxDistance, 0.0f), std::max(heightTolerance, 0.0f),
                              std::max(maxDistance, 0.0f)};
    dtPolyRef ref = 0;
    float nearest[3];
    // Detour reports success with a zero reference when no polygon lies in the box, so both are
    // tested.
    if (dtStatusFailed(s.query->findNearestPoly(&point.x, extents, filter(), &ref, nearest)) || !ref)
        return false;
    const Vector3 p(nearest[0], nearest[1], nearest[2]);
    // The box is only a coarse search. With maxDistance 1, a point 0.9 off along both x and z lies
    // inside it yet is about 1.27 away across, and is rejected here.
    if (std::abs(p.y - point.y) > heightTolerance ||
        glm::length(Vector2(p.x - point.x, p.z - point.z)) > maxDistance)
        return false;
    // This distance includes height, unlike the limit across tested above.
    hit = {p, glm::distance(p, point), true};
    return true;
}

uint64_t NavMesh::pathPlanCount() {
    return S().plans;
}

dtCrowd* NavMesh::crowd() {
    return S().crowd.get();
}

dtNavMeshQuery* NavMesh::query() {
    return S().query.get();
}

const dtQueryFilter* NavMesh::filter() {
    return &S().filter;
}

void NavMesh::Register(NavMeshAgent* agent) {
    EnsureHooks();
    auto& list = S().agents;
    // Registering twice keeps one entry and its first position, though the agent is placed again.
    if (std::find(list.begin(), list.end(), agent) == list.end()) list.push_back(agent);
    agent->Place();
}

void NavMesh::Unregister(NavMeshAgent* agent) {
    agent->Unplace();
    std::erase(S().agents, agent);
}

void NavMesh::CountPlan() {
    ++S().plans;
}

}  // namespace engine
