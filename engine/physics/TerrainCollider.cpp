/*
 * Turns terrain data into a Bullet heightfield and tells when that shape is stale. CreateShape
 * records the data's height version as it copies the samples, and ShapeOutdated compares it with
 * the current one, so later height or size edits are noticed.
 */
#include "engine/physics/TerrainCollider.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include "engine/physics/BulletConvert.h"

namespace engine {

namespace {

// Comes first among the bases, so the samples exist before the Bullet base takes their address and
// outlive it on destruction.
struct HeightHolder {
    std::vector<float> heights;
};

// Bullet's heightfield only points at its samples; this one keeps them alive with it.
class OwnedHeightfield : private HeightHolder, public btHeightfieldTerrainShape {
public:
    OwnedHeightfield(int resolution, std::vector<float> h, float maxHeight)
        : HeightHolder{std::move(h)},
          btHeightfieldTerrainShape(resolution, resolution, heights.data(), 0.0f, maxHeight, 1, false) {}
};

}  // namespace

void TerrainCollider::SetTerrainData(std::shared_ptr<TerrainData> data) {
    mData = std::move(data);
    ShapeChanged();
}

Vector3 TerrainCollider::ShapeOffset() const {
    // Bullet centres a heightfield on the middle of its bounds.
    if (!mData) return Vector3(0.0f);
    return mData->size() * 0.5f;
}

bool TerrainCollider::ShapeOutdated() const {
    return mData && mData->heightsVersion() != mBuiltVersion;
}

std::unique_ptr<btCollisionShape> TerrainCollider::CreateShape(const Vector3& /*scale*/) const {
    if (!mData) return std::make_unique<btEmptyShape>();
    mBuiltVersion = mData->heightsVersion();
    const int n = mData->heightmapResolution();
    const Vector3 size = mData->size();
    auto shape = std::make_unique<OwnedHeightfield>(n, mData->WorldHeights(), size.y);
    // n samples span n - 1 cells: 33 samples over 1000 units stand 31.25 apart. Height keeps scale
    // 1 because the samples are already in world units.
    shape->setLocalScaling(btVector3(size.x / (n - 1), 1.0f, size.z / (n - 1)));
    return shape;
}

}  // namespace engine
