/*
 * Answers height and texture queries at world positions by turning them into fractions of the
 * terrain's size, and keeps the enabled terrains in sActive, whose last entry is the active one.
 */
#include "engine/physics/Terrain.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"

namespace engine {

Terrain* Terrain::activeTerrain() {
    return sActive.empty() ? nullptr : sActive.back();
}

Vector3 Terrain::GetPosition() const {
    return transform()->position();
}

float Terrain::SampleHeight(const Vector3& worldPosition) const {
    if (!terrainData) return 0.0f;
    // Only the terrain's position is subtracted; its rotation and scale play no part.
    Vector3 local = worldPosition - GetPosition();
    const Vector3& size = terrainData->size();
    return terrainData->GetInterpolatedHeight(local.x / size.x, local.z / size.z);
}

std::vector<float> Terrain::GetTextureMix(const Vector3& worldPosition) const {
    if (!terrainData) return {};
    Vector3 local = worldPosition - GetPosition();
    const Vector3& size = terrainData->size();
    float fx = local.x / size.x * terrainData->alphamapWidth();
    float fz = local.z / size.z * terrainData->alphamapHeight();
    // Checked before the cast, which would turn -0.5 into cell 0; the negated form also rejects
    // NaN.
    if (!(fx >= 0.0f) || !(fz >= 0.0f)) return {};
    // Cells are whole parts; a point on the far edge has no cell.
    return terrainData->GetAlphamaps(static_cast<int>(fx), static_cast<int>(fz), 1, 1);
}

void Terrain::OnEnable() {
    // Erasing first prevents duplicates and moves the terrain to the end.
    std::erase(sActive, this);
    sActive.push_back(this);
}

void Terrain::OnDisable() {
    std::erase(sActive, this);
}

void Terrain::OnDestroy() {
    std::erase(sActive, this);
}

}  // namespace engine
