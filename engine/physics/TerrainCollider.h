#pragma once
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/TerrainData.h"

namespace engine {

// The heightfield of a terrain's data, with its corner at the object's position. Only the upper
// side is solid to rays.
class TerrainCollider : public Collider {
public:
    std::shared_ptr<TerrainData> terrainData() const { return mData; }
    void SetTerrainData(std::shared_ptr<TerrainData> data);

    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    Vector3 ShapeOffset() const override;
    bool ShapeOutdated() const override;
    bool WatchesItsData() const override { return true; }

private:
    std::shared_ptr<TerrainData> mData;
    mutable uint64_t mBuiltVersion = ~0ull;
};

}  // namespace engine
