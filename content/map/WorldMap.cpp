/*
 * Answers questions about the loaded world: ground height, what lies at a point, and areas or
 * places by name. Lookups scan the lists in order and return the first match, as a pointer into
 * the vector that is lost if the vector reallocates.
 */
#include "content/map/WorldMap.h"

#include <cmath>

namespace content {

bool WorldMap::Footprint::Contains(float x, float z, float margin) const {
    float a = glm::radians(yaw);
    float dx = x - centre.x, dz = z - centre.y;
    // Turns the offset into the rectangle's own axes. At yaw 90 a size of 2 by 10 covers 10 along
    // world x.
    float u = dx * std::cos(a) - dz * std::sin(a);
    float v = dx * std::sin(a) + dz * std::cos(a);
    return std::abs(u) <= size.x * 0.5f + margin && std::abs(v) <= size.y * 0.5f + margin;
}

bool WorldMap::Road::Contains(float x, float z) const {
    engine::Vector2 p{x, z}, d = to - from;
    float len2 = glm::dot(d, d);
    // Clamping t rounds the road's ends; a road of zero length becomes a disc.
    float t = len2 > 0.0f ? glm::clamp(glm::dot(p - from, d) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (from + t * d)) <= width * 0.5f;
}

float WorldMap::GroundHeight(float x, float z) const {
    if (!terrain) return 0.0f;
    return terrain->GetInterpolatedHeight((x - kOrigin) / kSize, (z - kOrigin) / kSize);
}

bool WorldMap::OnTerrain(float x, float z) {
    return x >= kOrigin && x <= kOrigin + kSize && z >= kOrigin && z <= kOrigin + kSize;
}

const WorldMap::Area* WorldMap::FindArea(const std::string& name) const {
    for (const auto& a : areas)
        if (a.name == name) return &a;
    return nullptr;
}

const WorldMap::Place* WorldMap::FindPlace(const std::string& kind, const std::string& id) const {
    // An empty id accepts any place of the kind.
    for (const auto& p : places)
        if (p.kind == kind && (id.empty() || p.id == id)) return &p;
    return nullptr;
}

bool WorldMap::OnRoad(float x, float z) const {
    for (const auto& r : roads)
        if (r.Contains(x, z)) return true;
    return false;
}

bool WorldMap::InWater(float x, float z) const {
    for (const auto& w : water)
        if (w.footprint.Contains(x, z)) return true;
    return false;
}

}  // namespace content
