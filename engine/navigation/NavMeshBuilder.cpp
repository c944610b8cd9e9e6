/*
 * Splits the world into square tiles and runs each through Recast's voxel steps to a Detour blob.
 * Bake checks the settings, lays the grid over the geometry's bounds and sorts the triangles into
 * buckets per tile. Worker threads then draw tile numbers from one shared counter, and BakeTile
 * writes each result into that tile's own slot, so only the error text needs a lock. After the
 * join the slots are gathered in grid order, which keeps the output independent of which thread
 * finished first.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <fmt/format.h>
#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/navigation/Fnv1a.h"

namespace engine {

namespace {

// Polygons the crowd's default filter lets through.
constexpr unsigned short kWalkFlag = 1;

// Recast objects must go back through their matching free function. As the deleter of RcPtr this
// lets BakeTile leave at any step and still release its intermediates.
struct RcFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <typename T>
using RcPtr = std::unique_ptr<T, RcFree>;

// The triangles of the soup that may touch each tile, so a tile never walks the whole world.
class TileBuckets {
public:
    // The margin widens every triangle's box, because a tile is voxelised with a border and needs
    // the triangles lying in its neighbours' edges too.
    TileBuckets(const NavMeshGeometry& geo, const Vector3& origin, float tileSize, float margin, int tilesX,
                int tilesZ)
        : mTilesX(tilesX), mBuckets(static_cast<size_t>(tilesX) * tilesZ) {
        const auto& v = geo.vertices();
        const auto& t = geo.triangles();
        for (size_t i = 0; i + 2 < t.size(); i += 3) {
            Vector3 lo = glm::min(glm::min(v[t[i]], v[t[i + 1]]), v[t[i + 2]]);
            Vector3 hi = glm::max(glm::max(v[t[i]], v[t[i + 1]]), v[t[i + 2]]);
            // With 32 m tiles and a 1 m margin, a triangle from 31.5 to 31.8 m gives floor(30.5 /
            // 32) = 0 and floor(32.8 / 32) = 1, so both tiles get it. Clamping keeps triangles at
            // the rim of the world, whose margin reaches outside the grid.
            const int x0 = std::clamp(static_cast<int>(std::floor((lo.x - margin - origin.x) / tileSize)), 0,
                                      tilesX - 1);
            const int x1 = std::clamp(static_cast<int>(std::floor((hi.x + margin - origin.x) / tileSize)), 0,
                                      tilesX - 1);
            const int z0 = std::clamp(static_cast<int>(std::floor((lo.z - margin - origin.z) / tileSize)), 0,
                                      tilesZ - 1);
            const int z1 = std::clamp(static_cast<int>(std::floor((hi.z + margin - origin.z) / tileSize)), 0,
                                      tilesZ - 1);
            // Stores the triangle's number, not its first index; BakeTile multiplies by 3 again.
            for (int z = z0; z <= z1; ++z)
                for (int x = x0; x <= x1; ++x) mBuckets[z * tilesX + x].push_back(static_cast<int>(i / 3));
        }
    }
    const std::vector<int>& At(int x, int z) const { return mBuckets[z * mTilesX + x]; }

private:
    int mTilesX;
    std::vector<std::vector<int>> mBuckets;
};

// The height range a vertical line at (x, z) spends inside a box; false when it misses.
bool SolidRange(const NavMeshGeometry::Solid& b, float x, float z, float& ymin, float& ymax) {
    // Slab test in the box's own space. The line starts at world height 0, and d is what one world
    // metre upwards becomes there. As d is not normalised, t stays a world height even when the
    // box is turned or scaled.
    const Vector3 p = Vector3(b.worldToLocal * glm::vec4(x, 0.0f, z, 1.0f)) - b.center;
    const Vector3 d = Vector3(b.worldToLocal * glm::vec4(0.0f, 1.0f, 0.0f, 0.0f));
    float lo = -INFINITY, hi = INFINITY;
    for (int i = 0; i < 3; ++i) {
        // The line runs parallel to this pair of faces: it is between them over its whole length
        // or misses the box, and dividing by d would blow up.
        if (std::abs(d[i]) < 1e-9f) {
            if (std::abs(p[i]) > b.half[i]) return false;
            continue;
        }
        // For an unrotated box centred at height 2 with half height 0.5, p is -2 and d is 1,
        // giving 1.5 and 2.5. A negative d swaps the two, hence the min and max below.
        const float t1 = (-b.half[i] - p[i]) / d[i], t2 = (b.half[i] - p[i]) / d[i];
        lo = std::max(lo, std::min(t1, t2));
        hi = std::min(hi, std::max(t1, t2));
    }
    if (lo > hi) return false;
    ymin = lo;
    ymax = hi;
    return true;
}

// Fills the inside of each box, so ground a box stands on is covered rather than roofed over.
bool FillSolids(rcContext& ctx, rcHeightfield& hf, const std::vector<NavMeshGeometry::Solid>& solids,
                int flagMergeThr) {
    const float ich = 1.0f / hf.ch;
    for (const auto& b : solids) {
        if (b.max.x < hf.bmin[0] || b.min.x > hf.bmax[0] || b.max.z < hf.bmin[2] || b.min.z > hf.bmax[2])
            continue;
        const int x0 = std::max(0, static_cast<int>((b.min.x - hf.bmin[0]) / hf.cs));
        const int x1 = std::min(hf.width - 1, static_cast<int>((b.max.x - hf.bmin[0]) / hf.cs));
        const int z0 = std::max(0, static_cast<int>((b.min.z - hf.bmin[2]) / hf.cs));
        const int z1 = std::min(hf.height - 1, static_cast<int>((b.max.z - hf.bmin[2]) / hf.cs));
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) {
                float ymin, ymax;
                // The column is tested at its centre only, so a cell that a box merely clips gets
                // no filling here.
                if (!SolidRange(b, hf.bmin[0] + (x + 0.5f) * hf.cs, hf.bmin[2] + (z + 0.5f) * hf.cs, ymin,
                                ymax))
                    continue;
                // Spans count from the heightfield's floor, not from world zero.
                ymin -= hf.bmin[1];
                ymax -= hf.bmin[1];
                if (ymax < 0.0f || ymin > hf.bmax[1] - hf.bmin[1]) continue;
                // Rounds outwards so the span covers the whole box: with 0.15 m voxels, 0.5 to 1.0
                // m becomes 3 to 7.
                const int smin = std::clamp(static_cast<int>(std::floor(ymin * ich)), 0, RC_SPAN_MAX_HEIGHT);
                const int smax =
                    std::clamp(static_cast<int>(std::ceil(ymax * ich)), smin + 1, RC_SPAN_MAX_HEIGHT);
                // The filling itself is not walkable. Where it merges with a rasterised span whose
                // top is within flagMergeThr, the walkable area survives, so the box's top face
                // can still be stood on while a floor deep inside is lost.
                if (!rcAddSpan(&ctx, hf, x, z, static_cast<unsigned short>(smin),
                               static_cast<unsigned short>(smax), RC_NULL_AREA, flagMergeThr))
                    return false;
            }
    }
    return true;
}

// Read by all workers at once and made of references, so what it points to must stay unchanged and
// alive until they are joined.
struct TileJob {
    const NavMeshGeometry& geo;
    const NavMeshBuildSettings& s;
    const NavMeshData& mesh;
    float minY, maxY;
};

// One tile's Detour blob; empty when the tile has no walkable ground.
bool BakeTile(const TileJob& job, const std::vector<int>& soupTris, int tx, int tz,
              std::vector<unsigned char>& out, std::string& error) {
    const NavMeshBuildSettings& s = job.s;
    rcContext ctx(false);
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Height and radius round up and climb rounds down, so the grid never promises more room or
    // reach than the agent has: 1.9 / 0.15 = 12.67 becomes 13 voxels.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Counted in cells, unlike the edge length above, which stays 12 m at any cell size. With 0.2
    // m cells, 64 cells are 2.56 square metres.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    // Detour's own limit; dtCreateNavMeshData refuses polygons with more corners.
    cfg.maxVertsPerPoly = 6;
    cfg.tileSize = s.tileSize;
    // Erosion and regions must see the ground beyond the tile's edge, or each seam would be
    // treated as a wall. Bake's bucket margin repeats this sum, so change both together. By
    // default it is 2 + 3 = 5 cells, making the field 170 cells wide.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.height = cfg.tileSize + cfg.borderSize * 2;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;

    const float tw = s.tileWorldSize();
    const float pad = cfg.borderSize * cfg.cs;
    cfg.bmin[0] = job.mesh.origin.x + tx * tw - pad;
    cfg.bmin[1] = job.minY;
    cfg.bmin[2] = job.mesh.origin.z + tz * tw - pad;
    cfg.bmax[0] = job.mesh.origin.x + (tx + 1) * tw + pad;
    cfg.bmax[1] = job.maxY;
    cfg.bmax[2] = job.mesh.origin.z + (tz + 1) * tw + pad;

    std::vector<float> verts;
    std::vector<int> tris;
    const auto& sv = job.geo.vertices();
    const auto& st = job.geo.triangles();
    // Each triangle brings its own three vertices, so the indices are local to this tile.
    for (int t : soupTris) {
        const int base = static_cast<int>(verts.size() / 3);
        for (int k = 0; k < 3; ++k) {
            const Vector3& p = sv[st[t * 3 + k]];
            verts.insert(verts.end(), {p.x, p.y, p.z});
        }
        tris.insert(tris.end(), {base, base + 1, base + 2});
    }
    job.geo.HeightfieldTriangles(cfg.bmin[0], cfg.bmin[2], cfg.bmax[0], cfg.bmax[2], verts, tris);
    // An empty blob with a true result means a tile without ground, which Bake skips; only false
    // stops the bake.
    out.clear();
    if (tris.empty()) return true;  // boxes always bring their faces

    const int nv = static_cast<int>(verts.size() / 3);
    const int nt = static_cast<int>(tris.size() / 3);
    auto fail = [&](const char* step) {
        error = fmt::format("tile ({}, {}): {} failed", tx, tz, step);
        return false;
    };

    RcPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return fail("heightfield");
    // Zero is Recast's unwalkable area. The next call marks only triangles within the slope limit;
    // steeper ones are still rasterised and stand as obstacles.
    std::vector<unsigned char> areas(nt, 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nv, tris.data(), nt, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts.data(), nv, tris.data(), areas.data(), nt, *solid,
                              cfg.walkableClimb))
        return fail("rasterising");
    // Must come before the filters and the compacting, which read free room from the gaps between
    // spans; a tall hollow box would count as a room.
    if (!FillSolids(ctx, *solid, job.geo.solids(), cfg.walkableClimb)) return fail("filling boxes");
    // This one goes first: it makes low steps walkable again and would undo what the ledge filter
    // takes away.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    RcPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        return fail("compacting");
    // Nothing reads the spans from here on, and every thread holds a field of its own, so freeing
    // it now lowers the peak memory.
    solid.reset();
    // Pulls the ground back from walls by the agent's radius, so its centre may stand anywhere on
    // the polygons. The distance field has to be built after this and before the regions that grow
    // from it.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return fail("eroding");
    if (!rcBuildDistanceField(&ctx, *chf)) return fail("distance field");
    if (!rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea))
        return fail("regions");

    RcPtr<rcContourSet> cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
        return fail("contours");
    if (cset->nconts == 0) return true;
    RcPtr<rcPolyMesh> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return fail("polygons");
    RcPtr<rcPolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
    if (!dmesh ||
        !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
        return fail("detail mesh");
    if (pmesh->npolys == 0) return true;
    // A polygon's index has to fit the bits left over by the tile index; see MaxPolysPerTile.
    if (pmesh->npolys > job.mesh.MaxPolysPerTile()) return fail("polygon budget");

    // Recast leaves the flags at zero, and a query filter passes no polygon without a flag, so
    // without this loop nothing could be walked on.
    for (int i = 0; i < pmesh->npolys; ++i)
        pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    dtNavMeshCreateParams p{};
    p.verts = pmesh->verts;
    p.vertCount = pmesh->nverts;
    p.polys = pmesh->polys;
    p.polyAreas = pmesh->areas;
    p.polyFlags = pmesh->flags;
    p.polyCount = pmesh->npolys;
    p.nvp = pmesh->nvp;
    p.detailMeshes = dmesh->meshes;
    p.detailVerts = dmesh->verts;
    p.detailVertsCount = dmesh->nverts;
    p.detailTris = dmesh->tris;
    p.detailTriCount = dmesh->ntris;
    // These three are in metres, unlike the voxel counts in cfg.
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.agentClimb;
    p.tileX = tx;
    // Detour calls the grid's second axis y; here it is world z.
    p.tileY = tz;
    p.tileLayer = 0;
    // Taken from the polygon mesh rather than cfg, because Recast has already cut the border off
    // these bounds and the vertices count from them.
    rcVcopy(p.bmin, pmesh->bmin);
    rcVcopy(p.bmax, pmesh->bmax);
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    p.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&p, &data, &size)) return fail("Detour tile");
    // Detour's buffer must go back through dtFree, so the blob is copied into the vector first.
    out.assign(data, data + size);
    dtFree(data);
    return true;
}

// Guards the divisions and roundings in Bake and BakeTile. Each test is written so that a NaN
// fails it.
bool ValidSettings(const NavMeshBuildSettings& s) {
    return s.cellSize > 0.0f && s.cellHeight > 0.0f && s.agentRadius >= 0.0f && s.agentHeight > 0.0f &&
           s.agentClimb >= 0.0f && s.agentSlope > 0.0f && s.agentSlope < 90.0f && s.tileSize >= 16 &&
           s.tileSize <= 1024;
}

}  // namespace

// The settings are not mixed in; the mesh stores them beside the hash, so a caller has to compare
// both.
uint64_t NavMeshBuilder::SourceHash(const NavMeshGeometry& geometry) {
    Fnv1a h;
    const uint64_t shapes = geometry.Hash();
    h.Add(&shapes, sizeof shapes);
    h.Add(&kRevision, sizeof kRevision);
    return h.value;
}

std::optional<NavMeshData> NavMeshBuilder::Bake(const NavMeshGeometry& geometry,
                                                const NavMeshBuildSettings& settings, int threads,
                                                std::string* error) {
    if (!ValidSettings(settings)) {
        if (error) *error = "bad bake settings";
        return std::nullopt;
    }
    NavMeshData mesh;
    mesh.settings = settings;
    mesh.sourceHash = SourceHash(geometry);
    Vector3 lo, hi;
    // Without bounds the mesh has no tiles, yet its settings and hash are already filled in.
    if (!geometry.Bounds(lo, hi)) return mesh;
    const float tw = settings.tileWorldSize();
    mesh.origin = lo;
    // A world 70 m wide needs ceil(70 / 32) = 3 tiles; a flat extent of 0 still gets one.
    mesh.tilesX = std::max(1, static_cast<int>(std::ceil((hi.x - lo.x) / tw)));
    mesh.tilesZ = std::max(1, static_cast<int>(std::ceil((hi.z - lo.z) / tw)));
    // The same ceiling as kMaxTiles, beyond which Parse rejects a mesh. At 65536 tiles only 64
    // polygons remain for each.
    if (mesh.tilesX * mesh.tilesZ > (1 << 16)) {
        if (error) *error = "world too large for the tile size";
        return std::nullopt;
    }

    const float margin = (std::ceil(settings.agentRadius / settings.cellSize) + 3) * settings.cellSize;
    const TileBuckets buckets(geometry, mesh.origin, tw, margin, mesh.tilesX, mesh.tilesZ);
    // Recast drops spans outside the height range, so the range takes the agent's height on top.
    const TileJob job{geometry, settings, mesh, lo.y - 1.0f, hi.y + settings.agentHeight + 1.0f};

    const int count = mesh.tilesX * mesh.tilesZ;
    // Sized before any thread starts and never resized, as the workers write into its elements
    // without a lock.
    std::vector<std::vector<unsigned char>> blobs(count);
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    std::mutex errorLock;
    std::string firstError;
    auto work = [&] {
        std::string why;
        // The increment hands each tile to one worker. After a failure no new tile is begun, but
        // those under way run to their end.
        for (int i = next++; i < count && !failed; i = next++) {
            const int x = i % mesh.tilesX, z = i / mesh.tilesX;
            if (!BakeTile(job, buckets.At(x, z), x, z, blobs[i], why)) {
                std::lock_guard lock(errorLock);
                // Keeps the failure that came first in time, so with several threads the reported
                // tile can differ between runs.
                if (!failed.exchange(true)) firstError = why;
            }
        }
    };
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread works too: 4 means three extra threads, and 0 or less
    // means none.
    for (int t = 1; t < std::clamp(threads, 1, 64); ++t) pool.emplace_back(work);
    work();
    // The workers hold references to the locals above, and their results may be read only once all
    // have ended.
    for (auto& t : pool) t.join();
    if (failed) {
        if (error) *error = firstError;
        return std::nullopt;
    }
    for (int i = 0; i < count; ++i)
        if (!blobs[i].empty()) mesh.tiles.push_back({i % mesh.tilesX, i / mesh.tilesX, std::move(blobs[i])});
    return mesh;
}

}  // namespace engine
