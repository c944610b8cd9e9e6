/*
 * Turns the scene's colliders, or shapes handed in directly, into world-space geometry for a
 * navigation mesh bake. FromScene walks the roots for sources and passes their colliders on; boxes
 * and meshes end as triangles through AddTriangle, while terrain is kept as height samples. A box
 * also leaves a solid record beside its twelve triangles. HeightfieldTriangles turns samples into
 * triangles only for the rectangle asked for, so terrain appears in Bounds and Hash but not in the
 * stored triangle list.
 */
#include "engine/navigation/NavMeshGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/navigation/Fnv1a.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/TerrainCollider.h"

namespace engine {

namespace {

// Walks depth first, so an outer source is listed before those below it. An inactive object ends
// the walk there, and its whole subtree adds nothing.
void CollectSources(GameObject* go, std::vector<NavMeshSource*>& out) {
    if (!go->activeInHierarchy()) return;
    if (auto* s = go->GetComponent<NavMeshSource>()) out.push_back(s);
    for (int i = 0; i < go->transform()->childCount(); ++i)
        CollectSources(go->transform()->GetChild(i)->gameObject(), out);
}

// Disabled colliders, triggers and controllers are left out, and a collider that is not a box,
// mesh or terrain adds nothing.
void AddCollider(NavMeshGeometry& geo, Collider* c) {
    if (!c->enabled() || c->isTrigger() || c->isController()) return;
    const Matrix4x4 toWorld = c->transform()->localToWorldMatrix();
    if (auto* box = dynamic_cast<BoxCollider*>(c)) {
        geo.AddBox(toWorld, box->center(), box->size());
    } else if (auto* mesh = dynamic_cast<MeshCollider*>(c)) {
        const auto& v = mesh->vertices();
        const auto& t = mesh->triangles();
        auto at = [&](int i) { return Vector3(toWorld * glm::vec4(v[i], 1.0f)); };
        // The bound i + 2 < size drops an incomplete last triple: 7 indices give two triangles and
        // the seventh is ignored.
        for (size_t i = 0; i + 2 < t.size(); i += 3) {
            // A triangle with an index outside the vertex array is skipped alone, before at()
            // would read out of range; the rest of the mesh is kept.
            if (std::max({t[i], t[i + 1], t[i + 2]}) >= static_cast<int>(v.size()) ||
                std::min({t[i], t[i + 1], t[i + 2]}) < 0)
                continue;
            geo.AddTriangle(at(t[i]), at(t[i + 1]), at(t[i + 2]));
        }
    } else if (auto* terrain = dynamic_cast<TerrainCollider*>(c)) {
        auto data = terrain->terrainData();
        if (!data) return;
        NavMeshGeometry::Heightfield f;
        f.origin = c->transform()->position();  // terrains do not turn or scale
        f.resolution = data->heightmapResolution();
        // Samples sit on the edges of cells, so there is one cell fewer than samples: a 100 wide
        // terrain with 101 samples per side has cells 1 wide.
        f.cellX = data->size().x / (f.resolution - 1);
        f.cellZ = data->size().z / (f.resolution - 1);
        f.heights = data->WorldHeights();
        geo.AddHeightfield(std::move(f));
    }
}

}  // namespace

NavMeshGeometry NavMeshGeometry::FromScene() {
    std::vector<NavMeshSource*> sources;
    for (auto& root : Engine::Instance().roots()) CollectSources(root.get(), sources);
    NavMeshGeometry geo;
    for (auto* s : sources)
        for (auto* c : s->gameObject()->GetComponentsInChildren<Collider>()) {
            // A source inside another source is gathered once, by the outer one.
            if (c->GetComponentInParent<NavMeshSource>() != s) continue;
            AddCollider(geo, c);
        }
    return geo;
}

// Gives each triangle three vertices of its own, even where neighbours share corners, so the
// indices simply count up.
void NavMeshGeometry::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c) {
    const int base = static_cast<int>(mVertices.size());
    mVertices.insert(mVertices.end(), {a, b, c});
    mTriangles.insert(mTriangles.end(), {base, base + 1, base + 2});
}

void NavMeshGeometry::AddBox(const Matrix4x4& toWorld, const Vector3& center, const Vector3& size) {
    const Vector3 h = size * 0.5f;
    auto corner = [&](float x, float y, float z) {
        return Vector3(toWorld * glm::vec4(center + Vector3(x * h.x, y * h.y, z * h.z), 1.0f));
    };
    const Vector3 mid = Vector3(toWorld * glm::vec4(center, 1.0f));
    // Center and half size stay in the box's local space, for use with the inverse matrix. The
    // world bounds start inside out, so the first corner sets them, and all eight corners are
    // needed because the box may be turned.
    Solid solid{glm::inverse(toWorld), center, h, Vector3(INFINITY), Vector3(-INFINITY)};
    for (float x : {-1.0f, 1.0f})
        for (float y : {-1.0f, 1.0f})
            for (float z : {-1.0f, 1.0f}) {
                solid.min = glm::min(solid.min, corner(x, y, z));
                solid.max = glm::max(solid.max, corner(x, y, z));
            }
    mSolids.push_back(solid);
    // Each face by its outward axis; the two triangles are wound so their normal points out.
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
            Vector3 q[4];
            const float s[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
            for (int k = 0; k < 4; ++k) {
                float p[3];
                // The other two axes follow cyclically, so for axis 1 the corner signs go to z and
                // x.
                p[axis] = sign;
                p[(axis + 1) % 3] = s[k][0];
                p[(axis + 2) % 3] = s[k][1];
                q[k] = corner(p[0], p[1], p[2]);
            }
            const Vector3 faceMid = (q[0] + q[2]) * 0.5f;
            // Unflipped, the winding points along the positive axis, so in an unmirrored box the
            // faces with sign -1 flip. Comparing with the box's middle in world space also handles
            // a mirroring matrix, which swaps the two cases.
            const bool flip = glm::dot(glm::cross(q[1] - q[0], q[2] - q[0]), faceMid - mid) < 0.0f;
            if (flip) {
                AddTriangle(q[0], q[2], q[1]);
                AddTriangle(q[0], q[3], q[2]);
            } else {
                AddTriangle(q[0], q[1], q[2]);
                AddTriangle(q[0], q[2], q[3]);
            }
        }
}

void NavMeshGeometry::AddHeightfield(Heightfield field) {
    // Below two samples a side there is no cell, and a wrong sample count would break the
    // row-major indexing. Such a field is dropped silently, so later code can rely on both.
    if (field.resolution < 2 ||
        field.heights.size() != static_cast<size_t>(field.resolution) * field.resolution)
        return;
    mHeightfields.push_back(std::move(field));
}

// When there is nothing, min and max are left as the caller had them.
bool NavMeshGeometry::Bounds(Vector3& min, Vector3& max) const {
    if (empty()) return false;
    min = Vector3(INFINITY);
    max = Vector3(-INFINITY);
    for (const auto& v : mVertices) {
        min = glm::min(min, v);
        max = glm::max(max, v);
    }
    for (const auto& f : mHeightfields) {
        auto [lo, hi] = std::minmax_element(f.heights.begin(), f.heights.end());
        const float n = static_cast<float>(f.resolution - 1);
        min = glm::min(min, f.origin + Vector3(0.0f, *lo, 0.0f));
        max = glm::max(max, f.origin + Vector3(n * f.cellX, *hi, n * f.cellZ));
    }
    return true;
}

void NavMeshGeometry::HeightfieldTriangles(float minX, float minZ, float maxX, float maxZ,
                                           std::vector<float>& verts, std::vector<int>& tris) const {
    for (const auto& f : mHeightfields) {
        const int last = f.resolution - 1;
        // Rounds outward to whole cells: with origin 0 and cells of 2, a range of 3 to 5 takes
        // samples 1 to 3, covering 2 to 6. Clamping keeps the indices inside the field, and a
        // rectangle wholly beyond it collapses to one sample and is skipped below.
        const int x0 = std::clamp(static_cast<int>(std::floor((minX - f.origin.x) / f.cellX)), 0, last);
        const int x1 = std::clamp(static_cast<int>(std::ceil((maxX - f.origin.x) / f.cellX)), 0, last);
        const int z0 = std::clamp(static_cast<int>(std::floor((minZ - f.origin.z) / f.cellZ)), 0, last);
        const int z1 = std::clamp(static_cast<int>(std::ceil((maxZ - f.origin.z) / f.cellZ)), 0, last);
        if (x0 >= x1 || z0 >= z1) continue;
        const int w = x1 - x0 + 1;
        // Three floats make one vertex, so new indices start after whatever the caller's buffer
        // already holds.
        const int base = static_cast<int>(verts.size() / 3);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x)
                verts.insert(verts.end(),
                             {f.origin.x + x * f.cellX, f.origin.y + f.heights[z * f.resolution + x],
                              f.origin.z + z * f.cellZ});
        // Wound so the upper side faces up.
        for (int z = 0; z < z1 - z0; ++z)
            for (int x = 0; x < x1 - x0; ++x) {
                const int i = base + z * w + x;
                tris.insert(tris.end(), {i, i + w, i + 1, i + 1, i + w, i + w + 1});
            }
    }
}

// The bytes are hashed in stored order, so the same shapes gathered in another order give another
// value. Heightfield members go in one by one because the vector inside holds a pointer, which
// differs between runs.
uint64_t NavMeshGeometry::Hash() const {
    Fnv1a h;
    h.Add(mVertices.data(), mVertices.size() * sizeof(Vector3));
    h.Add(mTriangles.data(), mTriangles.size() * sizeof(int));
    for (const auto& f : mHeightfields) {
        h.Add(&f.origin, sizeof f.origin);
        h.Add(&f.cellX, sizeof f.cellX);
        h.Add(&f.cellZ, sizeof f.cellZ);
        h.Add(&f.resolution, sizeof f.resolution);
        h.Add(f.heights.data(), f.heights.size() * sizeof(float));
    }
    return h.value;
}

}  // namespace engine
