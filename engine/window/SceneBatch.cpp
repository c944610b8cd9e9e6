/*
 * Gathers one frame's drawing from the scene into plain lists. Collect empties the batch and
 * stores the view first, because Add needs the matrix and the eye to cull, choose detail and file
 * each instance. Meshes and trees go through Add; lines and particles become world-space triangles
 * in `flat`, with no view test and no sorting. The instance lists are sorted last, once they are
 * complete. `terrain` and `sun` are borrowed pointers into the scene, so they must not be used
 * after those objects are gone.
 */
#include "engine/window/SceneBatch.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Terrain.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

namespace {

const Color kTrunk{0.40f, 0.27f, 0.15f, 1.0f};
const Color kCrown{0.16f, 0.42f, 0.16f, 1.0f};
const Color kParticle{0.85f, 0.85f, 0.8f, 0.5f};
constexpr float kStreakSeconds = 0.03f;
constexpr float kStreakWidth = 0.025f;

// A fixed share in [0, 1) per particle and axis, so each streak keeps its column frame to frame.
float Spread(int particle, int axis) {
    uint32_t h = static_cast<uint32_t>(particle) * 2654435761u + static_cast<uint32_t>(axis) * 40503u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    // 24 bits fit a float exactly, so the largest result stays just below 1.
    return static_cast<float>(h & 0xFFFFFFu) / 16777216.0f;
}

template <typename T>
std::vector<T*> AllActive() {
    std::vector<T*> out;
    for (auto& root : Engine::Instance().roots()) {
        auto found = root->GetComponentsInChildren<T>();
        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}

// Of the mesh in its own space, around its origin.
float BoundingRadius(PrimitiveType type) {
    // Distances to the farthest point, rounded up so that culling never cuts a visible corner:
    // sqrt(1 + 0.25) = 1.118 for the cylinder, 5 * sqrt(2) = 7.071 for the plane, sqrt(3) / 2 =
    // 0.866 for the cube.
    switch (type) {
        case PrimitiveType::Sphere:
            return 0.5f;
        case PrimitiveType::Capsule:
        case PrimitiveType::Cylinder:
            return 1.12f;
        case PrimitiveType::Plane:
            return 7.08f;
        case PrimitiveType::Cube:
            break;
    }
    return 0.87f;
}

// Meshes without a far version, and those already far, come back unchanged.
SceneBatch::Mesh FarMesh(SceneBatch::Mesh mesh) {
    switch (mesh) {
        case SceneBatch::kSphere:
            return SceneBatch::kSphereFar;
        case SceneBatch::kCapsule:
            return SceneBatch::kCapsuleFar;
        case SceneBatch::kCylinder:
            return SceneBatch::kCylinderFar;
        case SceneBatch::kCone:
            return SceneBatch::kConeFar;
        default:
            return mesh;
    }
}

}  // namespace

SceneBatch::Mesh SceneBatch::MeshOf(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Sphere:
            return kSphere;
        case PrimitiveType::Capsule:
            return kCapsule;
        case PrimitiveType::Cylinder:
            return kCylinder;
        case PrimitiveType::Plane:
            return kPlane;
        case PrimitiveType::Cube:
            break;
    }
    return kCube;
}

void SceneBatch::Clear() {
    // clear() empties the lists but keeps their memory, so a batch reused each frame soon stops
    // allocating.
    for (auto& list : instances) list.clear();
    for (auto& list : transparent) list.clear();
    flat.clear();
    terrain = nullptr;
    sun = nullptr;
}

size_t SceneBatch::InstanceCount() const {
    size_t n = 0;
    for (auto& list : instances) n += list.size();
    for (auto& list : transparent) n += list.size();
    return n;
}

bool SceneBatch::InView(const Matrix4x4& vp, const Vector3& centre, float radius) {
    // The six planes of the view volume, from the rows of the matrix.
    auto row = [&](int i) { return Vector4(vp[0][i], vp[1][i], vp[2][i], vp[3][i]); };
    const Vector4 w = row(3);
    // A point is inside when -w <= x, y, z <= w in clip space; each bound becomes one plane whose
    // positive side is inside.
    const Vector4 planes[] = {w + row(0), w - row(0), w + row(1), w - row(1), w + row(2), w - row(2)};
    for (const Vector4& p : planes) {
        float length = Math::Magnitude(Vector3(p));
        if (length <= 0.0f) continue;
        // The planes are not unit length, so the radius is scaled up instead of dividing each
        // plane. With an identity matrix, a centre at x = 3 gives -2 against the right plane:
        // radius 1 is out, radius 2.5 is kept. A sphere near a corner may be kept though nothing
        // of it shows.
        if (Math::Dot(Vector3(p), centre) + p.w < -radius * length) return false;
    }
    return true;
}

// `radius` is in mesh space and measured from the model's origin. The longest of the three scaled
// axes stretches it, so the sphere still covers an unevenly scaled mesh. Alpha below 0.99 files
// the instance as see-through.
void SceneBatch::Add(Mesh mesh, float radius, const Instance& inst) {
    Vector3 centre(inst.model[3]);
    float scale = std::max({Math::Magnitude(Vector3(inst.model[0])), Math::Magnitude(Vector3(inst.model[1])),
                            Math::Magnitude(Vector3(inst.model[2]))});
    if (!InView(mViewProjection, centre, radius * scale)) return;
    // This must come after the view test and before filing, since the far meshes have lists of
    // their own.
    if (Math::Distance(centre, mEye) > kFarDistance) mesh = FarMesh(mesh);
    (inst.color.a < 0.99f ? transparent : instances)[mesh].push_back(inst);
}

void SceneBatch::Collect(const CameraView& view) {
    Clear();
    mViewProjection = view.projection * view.view;
    mEye = view.eye;
    const Vector3& eye = view.eye;
    for (MeshRenderer* r : AllActive<MeshRenderer>()) {
        if (!r->enabled()) continue;
        auto material = r->sharedMaterial();
        // Without a material the defaults stand: white and untextured.
        Instance inst;
        inst.model = r->transform()->localToWorldMatrix();
        if (material) {
            inst.color = material->color();
            inst.textureOffset = material->mainTextureOffset();
            inst.textured = material->mainTexture() != nullptr;
        }
        Add(MeshOf(r->mesh), BoundingRadius(r->mesh), inst);
    }
    for (LineRenderer* line : AllActive<LineRenderer>()) {
        if (!line->enabled() || line->positionCount() < 2) continue;
        // This is a copy, so moving local points into world space leaves the component's own
        // points alone.
        std::vector<Vector3> points = line->positions();
        if (!line->useWorldSpace)
            for (auto& p : points) p = line->transform()->TransformPoint(p);
        Color color = line->material ? line->material->color() : Color(1.0f);
        AddStrip(points, line->startWidth, line->endWidth, color, eye);
    }
    for (ParticleSystem* ps : AllActive<ParticleSystem>())
        if (ps->isPlaying() || ps->isPaused()) AddParticles(*ps, eye);
    for (Light* light : AllActive<Light>())
        if (light->enabled() && light->type == LightType::Directional) {
            sun = light;
            break;
        }
    if (Terrain* t = Terrain::activeTerrain(); t && t->terrainData) {
        terrain = t;
        AddTrees(*t);
    }
    SortByDistance();
}

void SceneBatch::SortByDistance() {
    // Squared distance gives the same order without a square root. It is measured to each
    // instance's origin, and the order holds within one mesh's list, not across lists.
    auto distance = [this](const Instance& i) {
        Vector3 d = Vector3(i.model[3]) - mEye;
        return Math::Dot(d, d);
    };
    for (auto& list : instances)
        std::sort(list.begin(), list.end(), [&](auto& a, auto& b) { return distance(a) < distance(b); });
    for (auto& list : transparent)
        std::sort(list.begin(), list.end(), [&](auto& a, auto& b) { return distance(a) > distance(b); });
}

// Draws each segment as its own quad of two triangles, turned about the segment to face the eye.
// The width changes with the point's index, not with the length covered: with 3 points and widths
// 1 to 0, the middle is 0.5 wide however far along it lies. Fewer than two points add nothing, so
// n - 1 is never zero where it divides.
void SceneBatch::AddStrip(const std::vector<Vector3>& points, float startWidth, float endWidth,
                          const Color& color, const Vector3& eye) {
    const size_t n = points.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        Vector3 a = points[i], b = points[i + 1];
        float ta = static_cast<float>(i) / (n - 1), tb = static_cast<float>(i + 1) / (n - 1);
        float wa = Math::Lerp(startWidth, endWidth, ta) * 0.5f,
              wb = Math::Lerp(startWidth, endWidth, tb) * 0.5f;
        Vector3 side = Math::Normalize(Math::Cross(b - a, eye - a));
        // A segment aimed at the eye, or without length, has no sideways direction of its own.
        if (side == Vector3(0.0f)) side = Math::Right;
        Vector3 a0 = a - side * wa, a1 = a + side * wa, b0 = b - side * wb, b1 = b + side * wb;
        for (const Vector3& p : {a0, b0, b1, a0, b1, a1}) flat.push_back({p, color});
    }
}

void SceneBatch::AddParticles(const ParticleSystem& ps, const Vector3& eye) {
    const Vector3 centre = ps.transform()->position();
    if (ps.shapeBox == Vector3(0.0f)) {
        // No particle state is kept headless: a small drifting cloud shows that the system runs.
        for (int i = 0; i < 8; ++i) {
            // Each puff rises for 1.25 seconds and starts again, staggered by its index. At time
            // 1, puff 1 has phase 1.17 and rise 0.17: it is 0.204 up with alpha 0.5 * 0.83 =
            // 0.415, fading to nothing at the top.
            float phase = ps.time() * 0.8f + i * 0.37f;
            float rise = std::fmod(phase, 1.0f);
            Vector3 offset{std::sin(i * 2.4f) * 0.3f, rise * 1.2f, std::cos(i * 2.4f) * 0.3f};
            Color c = kParticle;
            c.a *= 1.0f - rise;
            AddBillboard(centre + offset, 0.25f, c, eye);
        }
        return;
    }
    // The lower limit keeps fmod from dividing by zero.
    const float life = std::max(ps.startLifetime, 0.01f);
    // A streak is as long as its particle moves in a few hundredths of a second.
    const Vector3 tail = ps.startVelocity * kStreakSeconds;
    for (int i = 0; i < ps.maxParticles; ++i) {
        const Vector3 born =
            centre + (Vector3(Spread(i, 0), Spread(i, 1), Spread(i, 2)) - 0.5f) * ps.shapeBox;
        // Position follows from the time alone, so nothing is stored between frames. With a life
        // of 2 and a share of 0.25, time 3.8 gives (3.8 + 0.5) mod 2 = 0.3; on reaching 2 the
        // particle is back at its birthplace.
        const float age = std::fmod(ps.time() + Spread(i, 3) * life, life);
        const Vector3 head = born + ps.startVelocity * age;
        AddStrip({head - tail, head}, kStreakWidth, kStreakWidth, ps.startColor, eye);
    }
}

void SceneBatch::AddBillboard(const Vector3& centre, float size, const Color& color, const Vector3& eye) {
    Vector3 toEye = Math::Normalize(eye - centre);
    Vector3 right = Math::Normalize(Math::Cross(Math::Up, toEye));
    // With the eye straight above or below, Up and toEye are parallel and give no right vector.
    if (right == Vector3(0.0f)) right = Math::Right;
    Vector3 up = Math::Cross(toEye, right);
    Vector3 r = right * size * 0.5f, u = up * size * 0.5f;
    Vector3 p0 = centre - r - u, p1 = centre + r - u, p2 = centre + r + u, p3 = centre - r + u;
    for (const Vector3& p : {p0, p1, p2, p0, p2, p3}) flat.push_back({p, color});
}

void SceneBatch::AddTrees(const Terrain& t) {
    const TerrainData& data = *t.terrainData;
    const Vector3 origin = t.GetPosition();
    for (const TreeInstance& tree : data.treeInstances()) {
        Vector3 base = origin + tree.position * data.size();
        // tree.position is a fraction of the terrain's size. Its height is replaced by the
        // ground's at that spot, so trees stand on the surface.
        base.y = origin.y + data.GetInterpolatedHeight(tree.position.x, tree.position.z);
        Quaternion turn = Math::AngleAxis(tree.rotation * Math::Rad2Deg, Math::Up);
        float w = tree.widthScale, h = tree.heightScale;
        Instance trunk;
        // The cylinder is 2 high around its centre, so scaling by 1.5h and lifting by 1.5h makes
        // the trunk run from the ground to 3h.
        trunk.model = Math::TRS(base + Vector3(0, 1.5f * h, 0), turn, {0.4f * w, 1.5f * h, 0.4f * w});
        trunk.color = kTrunk * tree.color;
        Add(kCylinder, 1.2f, trunk);
        Instance crown;
        // The cone's origin is at its base: the crown runs from 2h to 7h and hides the top of the
        // trunk. The radius of 1.2 passed to Add covers the tip, 1 away in mesh space.
        crown.model = Math::TRS(base + Vector3(0, 2.0f * h, 0), turn, {3.0f * w, 5.0f * h, 3.0f * w});
        crown.color = kCrown * tree.color;
        Add(kCone, 1.2f, crown);
    }
}

}  // namespace engine
