#pragma once
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/physics/TerrainData.h"

namespace engine {

// A terrain placed in the scene: its corner is the object's position; it does not turn or scale.
class Terrain : public Behaviour {
public:
    std::shared_ptr<TerrainData> terrainData;

    // The terrain enabled last, or null.
    static Terrain* activeTerrain();

    Vector3 GetPosition() const;
    // Height of the ground under a world point, relative to the terrain's position.
    float SampleHeight(const Vector3& worldPosition) const;
    // The ground texture weights of the alphamap cell under a world point, one per layer;
    // empty outside the terrain.
    std::vector<float> GetTextureMix(const Vector3& worldPosition) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static inline std::vector<Terrain*> sActive;  // enabled terrains, in enable order
};

}  // namespace engine
