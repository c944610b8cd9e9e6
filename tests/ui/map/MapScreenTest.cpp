/*
 * Checks that the map marker, the arrow and the drawn map picture agree on one scale between world
 * and picture. The screen tests move the player, step a frame and read the marker's place. The
 * picture test turns pixels into world points and back without a HUD. The play area is not
 * symmetric about the origin, so each half of an axis has its own scale, and a change to one side
 * must be made on both.
 */
#include <cmath>

#include "content/map/MapPicture.h"
#include "content/map/WorldMapLoader.h"
#include "content/scenes/playerinfo/Map.h"
#include "tests/ui/hud/HudFixture.h"
#include "ui/UIMapDirector.h"

namespace {

// World position and heading of the player, with the marker position and arrow angle expected for
// them.
struct MarkerCase {
    engine::Vector3 position;
    float yaw;
    engine::Vector2 marker;
    float arrow;
};

// The marker's x is the world x * 265 / 480 to the east and * 265 / 440 to the west, so 240 gives
// 132.5. Its y is z * 250 / 470 or z * 250 / 450, plus 10. The arrow is 25 minus the yaw: 90 gives
// -65. Height plays no part.
const MarkerCase kMarkerCases[] = {
    {{0, 0, 0}, 0, {0, 10}, 25},
    {{480, 5, 470}, 25, {265, 260}, 0},
    {{-440, 5, -450}, 90, {-265, -240}, -65},
    {{240, 0, 0}, 180, {132.5f, 10}, -155},
    {{-220, 0, 0}, 0, {-132.5f, 10}, 25},
    // Outside the play area the marker leaves the picture.
    {{960, 0, -900}, 0, {530, -490}, 25},
};

// Compares angles around the circle: 295 and -65 differ by 360, which leaves 0.
float AngleGap(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

class MapScreenTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        content::playerinfo::BuildMap();
        // The map is opened first, because a hidden canvas is not found by name.
        hud->ToMapView();
        Step(1);
        map = engine::GameObject::Find("Canvas-map")->GetComponent<UIMapDirector>();
        ASSERT_NE(map, nullptr);
    }
    UIMapDirector* map = nullptr;
};

TEST_F(MapScreenTest, MarkerAndArrowFollowThePlayer) {
    for (const auto& c : kMarkerCases) {
        player->transform()->SetPosition(c.position);
        player->transform()->SetEulerAngles({0, c.yaw, 0});
        Step(1);
        auto at = map->pointObj->GetComponent<engine::RectTransform>()->anchoredPosition;
        EXPECT_NEAR(at.x, c.marker.x, 1e-3f) << c.position.x;
        EXPECT_NEAR(at.y, c.marker.y, 1e-3f) << c.position.z;
        EXPECT_LT(AngleGap(map->arrowMianObj->transform()->eulerAngles().z, c.arrow), 1e-2f) << c.yaw;
    }
}

TEST_F(MapScreenTest, MarkerStandsStillWhileTheMapIsClosed) {
    player->transform()->SetPosition({240, 0, 0});
    Step(1);
    hud->ToMainView();
    player->transform()->SetPosition({-220, 0, 0});
    Step(2);
    // Still the place for x = 240; following the player would have given -132.5.
    EXPECT_NEAR(map->pointObj->GetComponent<engine::RectTransform>()->anchoredPosition.x, 132.5f, 1e-3f);
}

TEST_F(MapScreenTest, MapButtonsOpenAndCloseTheScreen) {
    hud->ToMainView();
    Press(engine::GameObject::Find("Canvas-main/MapBtn")->GetComponent<engine::Button>());
    Step(1);
    EXPECT_EQ(hud->curUIModle, UIModle::map);
    Press(engine::GameObject::Find("Canvas-map/BackBtn")->GetComponent<engine::Button>());
    Step(1);
    EXPECT_EQ(hud->curUIModle, UIModle::main);
}

}  // namespace

TEST(MapPictureTest, PixelsMatchTheMarkerScalesAndShowWater) {
    // The picture's corners are the play area's corners, its centre the world origin.
    auto first = content::MapPicture::WorldAt(0, 0, 530, 500);
    // Points are taken at pixel centres, half a pixel inside the edge, hence 529/530 and 499/500.
    // Row 0 is the north edge, and the y of the result is the world z.
    auto last = content::MapPicture::WorldAt(529, 499, 530, 500);
    EXPECT_NEAR(first.x, -440.0f * 529.0f / 530.0f, 1e-2f);
    EXPECT_NEAR(first.y, 470.0f * 499.0f / 500.0f, 1e-2f);
    EXPECT_NEAR(last.x, 480.0f * 529.0f / 530.0f, 1e-2f);
    EXPECT_NEAR(last.y, -450.0f * 499.0f / 500.0f, 1e-2f);

    content::WorldMapLoader::RegisterFiles();
    auto picture = content::MapPicture::Make(*content::WorldMapLoader::Shipped(), 530, 500);
    ASSERT_TRUE(picture->HasPixels());
    auto pixel = [&](float x, float z) {
        // Column and row of a world point, inverse of WorldAt.
        int column = static_cast<int>((x / (x > 0 ? 480.0f : 440.0f) + 1.0f) * 0.5f * 530.0f);
        // Rows count down from the north. For the lake point (-40, -10) this gives column 240 and
        // row 255.
        int row = static_cast<int>((1.0f - z / (z > 0 ? 470.0f : 450.0f)) * 0.5f * 500.0f);
        const uint8_t* p = &picture->pixels[(static_cast<size_t>(row) * 530 + column) * 4];
        return engine::Vector3(p[0], p[1], p[2]);
    };
    auto lake = pixel(-40, -10);
    // The margin of 40 keeps a grey pixel with a slight tint from passing as water.
    EXPECT_GT(lake.z, lake.x + 40) << "the lake is blue";
    auto field = pixel(400, -100);
    EXPECT_GT(field.y, field.z) << "open ground is green or brown";
}
