#pragma once
#include <memory>

#include "content/map/WorldMap.h"
#include "engine/render/Texture2D.h"

namespace content {

// The map screen's picture of the play area, drawn from the world: ground shaded by height and
// slope, water, roads and buildings. The world origin is the picture's centre and each half-axis
// has the map screen's own scale, so the marker and the picture agree.
class MapPicture {
public:
    static std::shared_ptr<engine::Texture2D> Make(const WorldMap& map, int width, int height);
    // The world point under the centre of a pixel (column, row from the top).
    static engine::Vector2 WorldAt(int column, int row, int width, int height);
};

}  // namespace content
