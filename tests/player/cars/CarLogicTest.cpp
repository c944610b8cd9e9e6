#include <gtest/gtest.h>

#include "CarFixture.h"
#include "creatures/Health.h"
#include "data/LanguageSeting.h"
#include "engine/physics/Collision.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Gui.h"
#include "ui/PropLoadingBar.h"

namespace {

// Fuel while moving (1 per 3 s from 5 km/h) and while the engine idles (1 per 24 s up to 5 km/h),
// over 25 s; the moving use needs no engine, so a car left at speed keeps burning.
TEST_F(CarTest, FuelUseMovingAndIdling) {
    struct Case {
        float speed;
        bool engine;
        int used;
    } cases[] = {{0, true, 1}, {0, false, 0}, {4.9f, true, 1}, {5, true, 9}, {5, false, 8}, {12, true, 8}};
    for (const auto& c : cases) {
        CarBaseLogic* car = Spawn("600101", {0, kFloor + 0.5f, 30});
        Step();
        const int before = car->m_carData->oilmass();
        car->carcontrol->Speed = c.speed;
        car->car_actived = c.engine;
        // A step that never lands on a whole 3 or 24 s.
        for (int i = 0; i < 357; ++i) Step(1, 0.07f);
        EXPECT_EQ(before - car->m_carData->oilmass(), c.used) << c.speed << " " << c.engine;
        engine::Object::DestroyImmediate(car->gameObject());
    }
}

TEST_F(CarTest, EngineDiesWithoutFuel) {
    CarBaseLogic* car = Spawn("600101", {0, kFloor + 0.5f, 6});
    Step();
    car->StartDrive();
    car->m_carData->set_oilmass(0);
    info->isGasPress = true;
    Step();
    EXPECT_FALSE(car->car_actived);
    Step();
    EXPECT_FLOAT_EQ(car->carcontrol->Wheel_RL->motorTorque, 0.0f);
    EXPECT_TRUE(car->IsDrive);
}

engine::Collision HitBy(engine::GameObject* other) {
    engine::Collision c;
    c.gameObject = other;
    c.transform = other ? other->transform() : nullptr;
    return c;
}

// Faster than 10 km/h costs 2 per unit of speed, then nothing for 3 s.
TEST_F(CarTest, CrashDamageAndItsProtection) {
    CarBaseLogic* car = Spawn("600101", {0, kFloor + 0.5f, 6});
    Step();
    car->StartDrive();
    auto* body = car->GetComponent<engine::Rigidbody>();
    struct Case {
        float speed;  // units per second
        int durable;
    } cases[] = {{2.5f, 100}, {5.0f, 90}, {10.0f, 80}};
    for (const auto& c : cases) {
        car->m_carData->set_durable(100);
        car->protected_collision = false;
        body->SetVelocity({0, 0, c.speed});
        car->OnCollisionEnter(HitBy(nullptr));
        EXPECT_EQ(car->m_carData->durable(), c.durable) << c.speed;
    }
    EXPECT_TRUE(car->protected_collision);
    StepSeconds(2.5f);
    body->SetVelocity({0, 0, 10});
    car->OnCollisionEnter(HitBy(nullptr));
    EXPECT_EQ(car->m_carData->durable(), 80);
    StepSeconds(0.6f);
    body->SetVelocity({0, 0, 10});
    car->OnCollisionEnter(HitBy(nullptr));
    EXPECT_EQ(car->m_carData->durable(), 60);
}

// A rammed zombie gets a body and is hurt by 20 per unit of speed; the car pays twice the speed
// on top of the crash, and holds its rotation for 0.1 s.
TEST_F(CarTest, RammingACreature) {
    CarBaseLogic* car = Spawn("600101", {0, kFloor + 0.5f, 6});
    Step();
    car->StartDrive();
    auto* zombie = engine::GameObject::Create("ZombieMan");
    zombie->tag = "Zombie";
    zombie->transform()->SetPosition({0, kFloor + 1, 10});
    auto* health = zombie->AddComponent<Health>();
    health->currentHealth = 150;
    health->maxHealth = 150;
    auto* body = car->GetComponent<engine::Rigidbody>();
    body->SetVelocity({0, 0, 5});
    car->OnCollisionEnter(HitBy(zombie));
    EXPECT_NE(zombie->GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_EQ(health->currentHealth, 50);
    EXPECT_EQ(car->m_carData->durable(), 80);
    EXPECT_TRUE(body->freezeRotation());
    StepSeconds(0.2f);
    EXPECT_FALSE(body->freezeRotation());
    EXPECT_GT(zombie->GetComponent<engine::Rigidbody>()->velocity().z, 1.0f);
}

// Below the water line the car loses 30 every tenth frame until nothing is left.
TEST_F(CarTest, SinkingBelowTheWaterLine) {
    struct Case {
        float height;
        int after40Frames;
    } cases[] = {{10.9f, 0}, {11.0f, 100}};
    for (const auto& c : cases) {
        CarBaseLogic* car = Spawn("600101", {50, c.height, 50});
        car->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
        Step(40);
        EXPECT_EQ(car->m_carData->durable(), c.after40Frames) << c.height;
        EXPECT_FALSE(car->IsCarBlast);
        engine::Object::DestroyImmediate(car->gameObject());
    }
}

// A zombie's blow costs a fifth of its power, at least 1; at 0 the driver is put out, the car burns
// and blows up 30 s later; a wreck takes no more blows.
TEST_F(CarTest, ZombieBlowsFireAndExplosion) {
    CarBaseLogic* car = Spawn("600101", {0, kFloor + 0.5f, 6});
    Step();
    car->StartDrive();
    struct Case {
        int power, durable;
    } cases[] = {{4, 99}, {12, 97}, {0, 96}, {50, 86}};
    for (const auto& c : cases) {
        car->ZombieAttackCar(c.power);
        EXPECT_EQ(car->m_carData->durable(), c.durable) << c.power;
    }
    car->m_carData->set_durable(3);
    car->ZombieAttackCar(100);
    EXPECT_EQ(car->m_carData->durable(), 0);
    EXPECT_TRUE(car->IsCarBlast);
    EXPECT_FALSE(car->IsDrive);
    EXPECT_FALSE(info->isDrive);
    EXPECT_EQ(player->transform()->parent(), nullptr);
    ASSERT_NE(car->transform()->Find(CarBaseLogic::kFireName), nullptr);
    car->ZombieAttackCar(100);
    EXPECT_EQ(car->m_carData->durable(), 0);

    engine::Ref<engine::GameObject> wreck = car->gameObject();
    StepSeconds(29.5f);
    EXPECT_TRUE(wreck);
    StepSeconds(1.0f);
    EXPECT_FALSE(wreck);
    EXPECT_NE(engine::GameObject::Find("CarExplosion(Clone)"), nullptr);
}

class CarIconTest : public CarTest {
protected:
    // A parked car 4 m ahead of the player, inside its zone and in view.
    CarBaseLogic* Ahead(const std::string& id) {
        CarBaseLogic* car = Spawn(id, {0, kFloor + 0.5f, 4.5f}, 90.0f);
        StepSeconds(3.5f);
        return car;
    }
    static int IconsDrawn(const std::string& name) {
        int n = 0;
        for (const auto& call : engine::Gui::Calls())
            if (call.kind == engine::Gui::Kind::DrawTexture && call.texture && call.texture->name == name)
                ++n;
        return n;
    }
};

TEST_F(CarIconTest, StateFollowsDurabilityFuelAndRoll) {
    CarBaseLogic* car = Ahead("600101");
    EXPECT_TRUE(car->wheelCollider->activeSelf());
    EXPECT_EQ(car->mcarTriggerState, carTriggerState::good);
    EXPECT_EQ(IconsDrawn("carGoodIcon"), 1);

    car->m_carData->set_oilmass(0);
    Step(2);
    EXPECT_EQ(car->mcarTriggerState, carTriggerState::oilless);
    car->m_carData->set_durable(20);
    Step(2);
    EXPECT_EQ(car->mcarTriggerState, carTriggerState::broken);
    EXPECT_EQ(IconsDrawn("carBrokenIcon"), 1);
    car->m_carData->set_durable(100);
    car->m_carData->set_oilmass(50);
    car->transform()->SetEulerAngles({0, 90, 100});
    Step(2);
    EXPECT_EQ(car->mcarTriggerState, carTriggerState::broken);

    // Crouched: the state stays as it was.
    playerInfo->useCount = 1;
    car->transform()->SetEulerAngles({0, 90, 0});
    Step(2);
    EXPECT_EQ(car->mcarTriggerState, carTriggerState::broken);
    playerInfo->useCount = 0;

    // Looking away, or another screen: no icon.
    player->transform()->SetEulerAngles({0, 180, 0});
    Step(2);
    EXPECT_EQ(car->mcarTriggerState, carTriggerState::notrigger);
    EXPECT_EQ(IconsDrawn("carBrokenIcon") + IconsDrawn("carGoodIcon"), 0);
    player->transform()->SetEulerAngles({0, 0, 0});
    hud->ToBagView();
    Step(2);
    EXPECT_EQ(car->mcarTriggerState, carTriggerState::notrigger);
    hud->ToMainView();

    // Leaving the zone parks it on its box again.
    player->transform()->SetPosition({0, kFloor + 1.05f, -20});
    Step(3);
    EXPECT_EQ(car->mcarTriggerState, carTriggerState::notrigger);
    EXPECT_FALSE(car->wheelCollider->activeSelf());
    EXPECT_TRUE(car->bottomBox->activeSelf());
}

TEST_F(CarIconTest, TapGetsIn) {
    CarBaseLogic* car = Ahead("600101");
    Tap(IconPoint(car));
    EXPECT_TRUE(car->IsDrive);
    EXPECT_EQ(player->transform()->parent(), car->setObj->transform());
}

// Refuelling takes the held can at once and fills the tank 4 s later behind the bar; without a
// can there is a tip; taps during the bar do nothing.
TEST_F(CarIconTest, RefuelBehindTheBar) {
    CarBaseLogic* car = Ahead("600201");
    car->m_carData->set_oilmass(0);
    Step(2);
    Tap(IconPoint(car));
    EXPECT_EQ(TipLine(), LanguageSeting::GetString(CarBaseLogic::kTextNoGas));
    EXPECT_FALSE(car->isTouched);

    Hold("Gas", "500201");
    Tap(IconPoint(car));
    EXPECT_TRUE(car->isTouched);
    EXPECT_EQ(playerInfo->tmp, nullptr);
    EXPECT_NE(engine::GameObject::Find("PropLoadingBar(Clone)"), nullptr);
    Hold("Gas", "500201");
    Tap(IconPoint(car));
    EXPECT_NE(playerInfo->tmp, nullptr);  // the second can stays in the hand
    StepSeconds(3.0f);
    EXPECT_EQ(car->m_carData->oilmass(), 0);
    StepSeconds(1.0f);
    EXPECT_EQ(car->m_carData->oilmass(), 100);
    EXPECT_FALSE(car->isTouched);
    EXPECT_EQ(InBag("500201"), nullptr);
}

// A repair puts out the car's own fire (and nothing else), calls off the blast and rights the car;
// the repaired wreck takes no more damage.
TEST_F(CarIconTest, RepairPutsOutTheFire) {
    CarBaseLogic* car = Ahead("600101");
    auto* smoke = engine::GameObject::Create("Smoke");
    smoke->AddComponent<engine::ParticleSystem>();
    smoke->transform()->SetParent(car->transform(), false);
    car->transform()->SetEulerAngles({0, 90, 120});
    car->ZombieAttackCar(500);
    ASSERT_TRUE(car->IsCarBlast);
    Step(2);
    EXPECT_EQ(car->mcarTriggerState, carTriggerState::broken);
    Tap(IconPoint(car));
    EXPECT_EQ(TipLine(), LanguageSeting::GetString(CarBaseLogic::kTextNoJack));

    Hold("Jack", "500202");
    Tap(IconPoint(car));
    StepSeconds(4.1f);
    EXPECT_EQ(car->m_carData->durable(), 100);
    EXPECT_EQ(car->transform()->Find(CarBaseLogic::kFireName), nullptr);
    EXPECT_NE(car->transform()->Find("Smoke"), nullptr);
    EXPECT_NEAR(car->transform()->eulerAngles().z, 0.0f, 1e-3f);
    engine::Ref<engine::GameObject> alive = car->gameObject();
    StepSeconds(30.0f);
    EXPECT_TRUE(alive);
    car->ZombieAttackCar(500);
    EXPECT_EQ(car->m_carData->durable(), 100);
}

// The can or jack taken for a car that is gone before the bar is full comes back into the bag.
TEST_F(CarIconTest, HeldItemComesBackWhenTheCarGoes) {
    CarBaseLogic* car = Ahead("600201");
    car->m_carData->set_oilmass(0);
    Step(2);
    Hold("Gas", "500201");
    Tap(IconPoint(car));
    ASSERT_TRUE(car->isTouched);
    engine::Object::Destroy(car->gameObject());
    StepSeconds(5.0f);
    auto back = InBag("500201");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->name(), "Gas");
    EXPECT_EQ(back->number(), 1);
}

}  // namespace
