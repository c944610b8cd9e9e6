// The aim check behind the fire button's meaning.

#include <gtest/gtest.h>

#include "player/CarBaseLogic.h"
#include "tests/player/held/HeldFixture.h"
#include "world/SceneItemControl.h"

namespace heldtest {
namespace {

using engine::GameObject;

class AimRayTest : public HeldTest {
protected:
    // A box with sides of 1 is centred 3 ahead of the eye, so its near face lies at 3.0 - 0.5 =
    // 2.5, the hit distance the first test expects. Each call uses the same spot, so an earlier
    // object has to go before the next one is placed.
    GameObject* Ahead(const char* name, const char* tag) {
        auto* go = GameObject::Create(name);
        go->tag = tag;
        go->transform()->SetPosition(Eye() + engine::Vector3(0.0f, 0.0f, 3.0f));
        go->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
        return go;
    }
    engine::Vector3 Eye() const { return camera->transform()->position(); }
    // Runs the check by hand from the camera position without stepping a frame, so its result can
    // be read on the next line.
    void Look(const engine::Vector3& direction) { aim()->CheckingRay(Eye(), direction); }
    static CameraRayCheckItemInfo* aim() { return CameraRayCheckItemInfo::mInstance; }
    bool CarOnShown() const { return hud->CarOnBtn->gameObject()->activeSelf(); }

    const engine::Vector3 kAhead{0.0f, 0.0f, 1.0f}, kSky{0.0f, 1.0f, 0.0f}, kDown{0.0f, -1.0f, 0.0f};
};

TEST_F(AimRayTest, WorldItemsMeanPickUpUntilTheAimMeetsSomethingElse) {
    ASSERT_NE(aim(), nullptr);
    EXPECT_EQ(aim()->at, attackType::attack);
    auto* item = Ahead("Apple(Clone)", "SceneItem")->AddComponent<SceneItemControl>();
    Look(kAhead);
    EXPECT_EQ(aim()->at, attackType::pickup);
    EXPECT_EQ(aim()->pickUpItem.get(), item);
    EXPECT_TRUE(item->showInfo);
    EXPECT_NEAR(aim()->hit.distance, 2.5f, 0.01f);

    // Open sky keeps the meaning; only something that is not a world item gives the attack back.
    Look(kSky);
    EXPECT_EQ(aim()->at, attackType::pickup);
    EXPECT_EQ(aim()->pickUpItem.get(), nullptr);
    // The floor's top is at 20 and the eye near 21.7, so the downward ray has to reach past the
    // player's own body to report the floor.
    Look(kDown);
    EXPECT_EQ(aim()->at, attackType::attack);
    EXPECT_EQ(aim()->hit.gameObject(), floor);
}

TEST_F(AimRayTest, ACarOffersItsButtonUnlessWornOutOrDriven) {
    auto* item = Ahead("Apple(Clone)", "SceneItem")->AddComponent<SceneItemControl>();
    Look(kAhead);
    // The apple leaves at once to free the spot, while the pickup meaning it caused stays behind.
    // That leftover value is what later shows whether the worn-out car changed anything.
    engine::Object::DestroyImmediate(item->gameObject());
    auto* car = Ahead("Pickup Truck(Clone)", "Car")->AddComponent<CarBaseLogic>();
    // The test needs the car's tag and data only, so its component is kept from running in frames.
    car->SetEnabled(false);

    // Worn out: the check stops before it changes anything.
    car->m_carData->set_durable(0);
    Look(kAhead);
    EXPECT_FALSE(CarOnShown());
    EXPECT_EQ(aim()->at, attackType::pickup);

    car->m_carData->set_durable(40);
    // A visible get-out button is how the check knows the player is already in a car.
    hud->CarOffBtn->gameObject()->SetActive(true);
    Look(kAhead);
    EXPECT_FALSE(CarOnShown()) << "already driving";
    hud->CarOffBtn->gameObject()->SetActive(false);
    Look(kAhead);
    EXPECT_TRUE(CarOnShown());
    EXPECT_EQ(hud->ray_car.get(), car->gameObject());
    EXPECT_EQ(aim()->at, attackType::attack);
    Look(kSky);
    EXPECT_FALSE(CarOnShown());
}

}  // namespace
}  // namespace heldtest
