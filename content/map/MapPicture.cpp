/*
 * Draws the map in two passes: Make colours every pixel from the world point under its centre,
 * then PaintBuildings covers the ground with roofs. WorldAt turns pixels into world points and
 * PixelOf goes the other way, so the two must change together. Both use the scales of
 * UIMapDirector, where x serves the negative half of an axis and y the positive half.
 */
#include "content/map/MapPicture.h"

#include <algorithm>
#include <cmath>

#include "ui/UIMapDirector.h"

namespace content {

namespace {

using engine::Color;

// Height 12 or less is fully green and 37 or more fully brown; 24.5 gives t = 0.5, an even mix.
Color GroundColour(float height) {
    // Lowland green to upland brown across the heights the world uses.
    const float t = std::clamp((height - WorldMap::kWaterLine) / 25.0f, 0.0f, 1.0f);
    const Color low{0.36f, 0.55f, 0.27f, 1.0f}, high{0.62f, 0.52f, 0.36f, 1.0f};
    return low + (high - low) * t;
}

Color PixelColour(const WorldMap& map, float x, float z) {
    // The order of the tests decides overlaps: where a road crosses water, water is drawn.
    if (!WorldMap::OnTerrain(x, z)) return {0.1f, 0.1f, 0.12f, 1.0f};
    if (map.InWater(x, z)) return {0.2f, 0.42f, 0.72f, 1.0f};
    if (map.OnRoad(x, z)) return {0.55f, 0.55f, 0.55f, 1.0f};
    const float h = map.GroundHeight(x, z);
    // Light from the north-west: slopes facing it are brighter.
    const float slope = (map.GroundHeight(x - 2.0f, z + 2.0f) - map.GroundHeight(x + 2.0f, z - 2.0f)) / 4.0f;
    const float shade = std::clamp(1.0f + slope * 0.6f, 0.7f, 1.25f);
    Color c = GroundColour(h) * shade;
    c.a = 1.0f;
    return c;
}

uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Doesn't check bounds, so callers keep column and row inside the picture. Alpha is written as 255
// whatever c.a holds.
void Put(engine::Texture2D& picture, int column, int row, const Color& c) {
    uint8_t* px = &picture.pixels[(static_cast<size_t>(row) * picture.width + column) * 4];
    px[0] = Byte(c.r);
    px[1] = Byte(c.g);
    px[2] = Byte(c.b);
    px[3] = 255;
}

// The pixel column or row of a world coordinate along one axis of `size` pixels.
int PixelOf(float world, engine::Vector2 fix, int size, bool flip) {
    float f = world / (world > 0.0f ? fix.y : fix.x);
    if (flip) f = -f;
    // Rounds down rather than toward zero, so a point just outside gives -1, not 0. For size 200,
    // f = 0.5 gives 150, or 50 when flipped.
    return static_cast<int>(std::floor((f + 1.0f) * 0.5f * size));
}

// Buildings are few and small: each paints only the pixels of its own bounds.
void PaintBuildings(const WorldMap& map, engine::Texture2D& picture) {
    const Color roof{0.35f, 0.27f, 0.22f, 1.0f};
    for (const auto& b : map.buildings) {
        WorldMap::Footprint f{{b.position.x, b.position.z}, {b.size.x, b.size.z}, b.yaw};
        // Half the diagonal covers the building at any yaw: a 6 by 8 base reaches 5 units.
        const float reach = 0.5f * glm::length(f.size);
        int c0 = PixelOf(f.centre.x - reach, UIMapDirector::kFixX, picture.width, false);
        int c1 = PixelOf(f.centre.x + reach, UIMapDirector::kFixX, picture.width, false);
        // Row 0 is the top, so the larger z gives the first row.
        int r0 = PixelOf(f.centre.y + reach, UIMapDirector::kFixZ, picture.height, true);
        int r1 = PixelOf(f.centre.y - reach, UIMapDirector::kFixZ, picture.height, true);
        for (int row = std::max(r0, 0); row <= std::min(r1, picture.height - 1); ++row)
            for (int column = std::max(c0, 0); column <= std::min(c1, picture.width - 1); ++column) {
                const auto p = MapPicture::WorldAt(column, row, picture.width, picture.height);
                // The margin helps thin walls meet a pixel centre: one 0.2 wide is tested as 1.2
                // wide.
                if (f.Contains(p.x, p.y, 0.5f)) Put(picture, column, row, roof);
            }
    }
}

}  // namespace

engine::Vector2 MapPicture::WorldAt(int column, int row, int width, int height) {
    // The half pixel aims at the centre: with width 4, column 0 gives -0.75 and column 3 gives
    // 0.75.
    const float fx = (column + 0.5f) / width * 2.0f - 1.0f;
    const float fz = 1.0f - (row + 0.5f) / height * 2.0f;
    const auto fixX = UIMapDirector::kFixX, fixZ = UIMapDirector::kFixZ;
    return {fx * (fx > 0.0f ? fixX.y : fixX.x), fz * (fz > 0.0f ? fixZ.y : fixZ.x)};
}

std::shared_ptr<engine::Texture2D> MapPicture::Make(const WorldMap& map, int width, int height) {
    auto picture = std::make_shared<engine::Texture2D>("Map", width, height);
    picture->pixels.resize(static_cast<size_t>(width) * height * 4);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            const auto p = WorldAt(column, row, width, height);
            Put(*picture, column, row, PixelColour(map, p.x, p.y));
        }
    PaintBuildings(map, *picture);
    return picture;
}

}  // namespace content
