// The install ray: where it may place, what placing builds for each kind, and what a press that
// places nothing leaves alone.

#include <gtest/gtest.h>

#include <regex>

#include "engine/audio/AudioPlayLog.h"
#include "tests/world/installations/InstallFixture.h"
#include "world/BarbedWireLogic.h"
#include "world/CampfireLogic.h"
#include "world/GeneratorLogic.h"
#include "world/LockerLogic.h"
#include "world/PlantedSlotLogic.h"
#include "world/SandboxLogic.h"
#include "world/SpotlightLogic.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using installtest::InstallTest;

// IsFit judges three things at once: the upward part of the normal, the tag of the face that was
// hit, and the distance. Each refused row spoils one of them and keeps the other two good, so a
// failure points at a single rule.
TEST_F(InstallTest, OnlyAFairlyFlatFaceOfTerrainOrBuildingIsFit) {
    struct Case {
        float normalY;
        const char* tag;
        float distance;
        bool fit;
    };
    // The limit for the upward part is exclusive: 0.51 is fit and exactly 0.5 is not. A distance
    // of 0 is refused even on level terrain.
    const Case cases[] = {
        {1.0f, "Terrain", 2.0f, true},  {0.51f, "Build", 2.0f, true},     {0.5f, "Terrain", 2.0f, false},
        {0.3f, "Build", 2.0f, false},   {1.0f, "SceneItem", 2.0f, false}, {1.0f, "Untagged", 2.0f, false},
        {1.0f, "Terrain", 0.0f, false},
    };
    auto* face = GameObject::Create("Face");
    auto* collider = face->AddComponent<engine::BoxCollider>();
    for (const Case& c : cases) {
        face->tag = c.tag;
        engine::RaycastHit hit;
        hit.collider = collider;
        // The z part fills the normal up to unit length, so that normalY is the true cosine of the
        // slope. For 0.51 it is sqrt(1 - 0.2601), about 0.86.
        hit.normal = Vector3(0.0f, c.normalY, std::sqrt(1.0f - c.normalY * c.normalY));
        hit.distance = c.distance;
        EXPECT_EQ(CameraRayForInstallItem::IsFit(hit), c.fit)
            << c.normalY << " " << c.tag << " " << c.distance;
    }
    // A hit that was never filled in must be refused too, without its tag being needed.
    EXPECT_FALSE(CameraRayForInstallItem::IsFit(engine::RaycastHit{}));
}

TEST_F(InstallTest, TheGhostAndTheUseButtonFollowTheSpotAndWaterFreezesThem) {
    Hold(installtest::kCampfire);
    auto* ray = Ray();
    ASSERT_NE(ray, nullptr);
    ASSERT_TRUE(ray->preplacingObject);
    EXPECT_EQ(ray->preplacingObject->name, "Campfire(Clone)");

    Face({0, 0, 2});
    Step();
    EXPECT_TRUE(ray->canInstall);
    EXPECT_TRUE(ray->preplacingObject->activeSelf());
    EXPECT_NEAR(ray->preplacingObject->transform()->position().z, 2.0f, 0.05f);
    EXPECT_TRUE(UseButton::mInstance->onUse);

    Face({0, 1.6f, 10});  // level: nothing within 4
    Step();
    EXPECT_FALSE(ray->canInstall);
    EXPECT_FALSE(ray->preplacingObject->activeSelf());
    EXPECT_FALSE(UseButton::mInstance->onUse);

    Face({0, 0, 2});
    Step();
    // Water is switched on while the spot is still good and the view turns away afterwards. The
    // same view hid the ghost and the button above, so their staying on for three frames shows
    // that the ray has stopped updating them.
    motor->inWater = true;
    Face({0, 1.6f, 10});
    Step(3);
    EXPECT_TRUE(ray->preplacingObject->activeSelf());
    EXPECT_TRUE(UseButton::mInstance->onUse);
    // In water a press places nothing, though the ghost still shows.
    UIPlayDirector::OnInstall.Raise();
    Step();
    EXPECT_TRUE(Installed().empty());
    // The item is still in the hand, so the refused press has not used it up.
    EXPECT_NE(info->tmp, nullptr);
    motor->inWater = false;

    // The ghost goes with its view.
    engine::Ref<GameObject> ghost = ray->preplacingObject.get();
    // The ghost is held through a Ref taken beforehand, since the ray itself cannot be asked once
    // its view is gone. A Ref tests false as soon as its object is destroyed.
    info->AttachFPSItemView(nullptr);
    Step(2);
    EXPECT_FALSE(ghost);
}

// The refused press is checked from three sides: nothing is placed, the very same item is still
// held, and the ray is still there for another try.
TEST_F(InstallTest, APressWithoutAFitSpotKeepsTheItem) {
    const auto held = Hold(installtest::kLocker);
    EXPECT_EQ(PlaceAt({0, 1.6f, 10}), nullptr);
    EXPECT_TRUE(Installed().empty());
    EXPECT_EQ(info->tmp, held);
    EXPECT_NE(Ray(), nullptr);
}

TEST_F(InstallTest, EachKindIsPlacedWithItsLogicAndRecordAndUsesTheItemUp) {
    struct Case {
        int id;
        const char* name;
        const char* data;
    };
    // A generator's state is "0" until its first frame, when it starts running.
    const Case cases[] = {
        {installtest::kPlantedSlot, "PlantedSlot", ""}, {installtest::kCampfire, "Campfire", "0"},
        {installtest::kGenerator, "Generator", "1"},    {installtest::kLocker, "Locker", ""},
        {installtest::kSandbag, "Sandbag", ""},         {installtest::kSpotlight, "Spotlight", ""},
        {installtest::kBarbedWire, "Barbed Wire", ""},
    };
    // A heading other than 0 lets the angle check below tell the player's heading from a default
    // rotation. It is set once, as the loop changes only the position.
    player->transform()->SetEulerAngles({0, 30, 0});
    // The kinds are placed 10 apart, from x -30 to x 30, so that no installation stands on the
    // spot aimed at for the next one.
    float x = -30.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->transform()->SetPosition({x, 1.0f, 0});
        Step();
        Hold(c.id);
        // The play log keeps counting through the loop, so each kind is measured against the count
        // just before its own press.
        const int sounds = engine::AudioPlayLog::Count("PutSandbag");
        // The player stands at y 1, so the aimed point lies at y 0 and the placed object is
        // expected at 0.2. The offset is along the world's z axis and does not turn with the
        // heading of 30.
        const Vector3 aim = player->transform()->position() + Vector3(0, -1.0f, 2.0f);
        GameObject* placed = PlaceAt(aim);
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->name, std::string(c.name) + "(Clone)");
        // 0.2 above the aimed point, facing the player's heading.
        EXPECT_NEAR(placed->transform()->position().y, 0.2f, 0.02f);
        EXPECT_NEAR(placed->transform()->eulerAngles().y, 30.0f, 0.1f);
        auto* control = placed->GetComponent<SceneItemControl>();
        EXPECT_EQ(control->InitType, SceneItemControl::InitType_Installed);
        EXPECT_EQ(control->sceneItem->Id, c.id);
        EXPECT_FALSE(control->sceneItem->GetProperty()->isCanPickup);
        auto* save = placed->GetComponent<InstallSaveDataControl>();
        ASSERT_NE(save, nullptr);
        EXPECT_EQ(save->name, c.name);
        EXPECT_EQ(save->id, std::to_string(c.id));
        EXPECT_TRUE(save->ui_active);
        EXPECT_EQ(save->m_specialData->data(), c.data);
        // The whole string must match: the item id, an underscore and exactly four digits. For id
        // 500602, 500602_0417 passes and 500602_417 does not.
        EXPECT_TRUE(std::regex_match(save->m_specialData->specialid(),
                                     std::regex(std::to_string(c.id) + "_[0-9]{4}")));
        // Used up: the bare hand is shown again.
        EXPECT_EQ(info->tmp, nullptr);
        EXPECT_FALSE(UseButton::mInstance->onUse);
        EXPECT_EQ(engine::AudioPlayLog::Count("PutSandbag"), sounds + 1);
        x += 10.0f;
    }
    const auto all = Installed();
    ASSERT_EQ(all.size(), 7u);
    // Installed() is relied on to list the objects in the order they were placed, so index 0 is
    // the planted slot and index 6 the barbed wire, as in the cases.
    EXPECT_NE(all[0]->GetComponent<PlantedSlotLogic>(), nullptr);
    EXPECT_NE(all[1]->GetComponent<CampfireLogic>(), nullptr);
    EXPECT_NE(all[2]->GetComponent<GeneratorLogic>(), nullptr);
    EXPECT_NE(all[3]->GetComponent<LockerLogic>(), nullptr);
    EXPECT_NE(all[4]->GetComponent<SandboxLogic>(), nullptr);
    EXPECT_NE(all[5]->GetComponent<SpotlightLogic>(), nullptr);
    EXPECT_NE(all[6]->GetComponent<BarbedWireLogic>(), nullptr);

    // The saved records: where each stands at the save, durability 999, never broken.
    all[3]->transform()->SetPosition({5, 0.2f, 5});
    Step();
    const auto records = SaveRecords();
    ASSERT_EQ(records.size(), 7u);
    for (const auto& r : records) {
        EXPECT_EQ(r->dur(), 999) << r->specialid();
        EXPECT_FALSE(r->isbreak());
        EXPECT_NEAR(r->pos().y(), 0.2f, 0.02f);
        EXPECT_NEAR(r->rot().y(), 30.0f, 0.1f);
    }
    EXPECT_EQ(GameSaveDirector::save_SpecialDic.at(all[3]->m_specialData->specialid())->pos().x(), 5.0f);
}

// Both have the same item id, so only the four digits after it can tell them apart. The saved
// records are looked up by special id, and two equal ids would leave one record where two are
// expected.
TEST_F(InstallTest, ASecondInstallationOfOneItemDrawsAnotherSpecialId) {
    GameObject* first = Build(installtest::kCampfire, {0, 0, 3});
    GameObject* second = Build(installtest::kCampfire, {3, 0, 3});
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    Step();
    EXPECT_NE(first->GetComponent<InstallSaveDataControl>()->m_specialData->specialid(),
              second->GetComponent<InstallSaveDataControl>()->m_specialData->specialid());
    EXPECT_EQ(SaveRecords().size(), 2u);
}

}  // namespace
