// The holder's routing of the play buttons, the views it carries, crouching and going under water.

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "player/ChainsawGoAttack.h"
#include "tests/player/held/HeldFixture.h"

namespace heldtest {
namespace {

using engine::GameObject;

// Each event flips between 60 and 20, and the change is there at once without a frame in between.
TEST_F(HeldTest, ScopeTogglesTheFieldOfView) {
    const float expected[] = {20.0f, 60.0f, 20.0f, 60.0f};
    for (float fov : expected) {
        UIPlayDirector::mInstance->GenAWPEvent();
        EXPECT_FLOAT_EQ(camera->fieldOfView, fov);
    }
}

TEST_F(HeldTest, PickUpMeaningRaisesPickUpAndLeavesTheWeapon) {
    // The meaning is set by hand instead of by a ray, and no frame is stepped before the presses
    // that could change it again.
    CameraRayCheckItemInfo::mInstance->at = attackType::pickup;
    int pickUps = 0;
    UIPlayDirector::OnPickUp.Add([&] { ++pickUps; });
    UIPlayDirector::mInstance->GenFireEvent();
    UIPlayDirector::mInstance->OffFireEvent();
    // Press and release each raise the pick-up once, which makes two, and neither reaches the
    // weapon.
    EXPECT_EQ(pickUps, 2);
    EXPECT_FALSE(HeldWeapon()->isfire);
}

// Enabling the holder again does not restore its handling of the buttons: a press neither fires
// the weapon nor changes the field of view from 60.
TEST_F(HeldTest, DisabledHolderStaysDeafWhenEnabledAgain) {
    holder->SetEnabled(false);
    holder->SetEnabled(true);
    UIPlayDirector::mInstance->GenFireEvent();
    UIPlayDirector::mInstance->GenAWPEvent();
    EXPECT_FALSE(HeldWeapon()->isfire);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
}

// Letting go halfway through the slide-out sends the blade back from where it is.
TEST_F(HeldTest, ChainsawBladeSlidesWhileFireIsHeld) {
    Hold("300601", "Chainsaw", "Weapon");
    auto* blade = holderObj->GetComponentInChildren<ChainsawGoAttack>();
    ASSERT_NE(blade, nullptr);
    const float rest = blade->start->localPosition().z;
    const float out = blade->end->localPosition().z;
    UIPlayDirector::mInstance->GenFireEvent();
    // Twelve frames are 0.1875 s, long enough for the blade to leave its rest and too short for it
    // to arrive. The two limits below make sure that it is really on its way.
    Step(12, kFrame);
    const float halfway = blade->transform()->localPosition().z;
    EXPECT_GT(halfway, rest + 0.05f);
    EXPECT_LT(halfway, out - 0.02f);
    UIPlayDirector::mInstance->OffFireEvent();
    Step(1, kFrame);
    // A single frame after the release the blade is already further back, so it does not finish
    // the way out first.
    EXPECT_LT(blade->transform()->localPosition().z, halfway);
    // About 3 s are more than the way back needs, so the blade must be at rest and no longer
    // marked as moving.
    Step(200, kFrame);
    EXPECT_FALSE(blade->isCrawling);
    EXPECT_NEAR(blade->transform()->localPosition().z, rest, 0.01f);
}

TEST_F(HeldTest, ViewTakesItsPoseFromItsTemplate) {
    Hold("300105", "Fire Axe", "Weapon");
    auto* view = HeldWeapon()->transform();
    EXPECT_EQ(view->parent(), holderObj->transform());
    // The holder sits at the camera's origin, so the view's offset comes entirely from the vector
    // stored in its own template.
    EXPECT_EQ(view->localPosition(), view->GetComponent<WeaponsAnimation>()->myVector);
    EXPECT_EQ(Views(), std::vector<std::string>{"Fire Axe(Clone)"});
}

// A name from the save file reaches the registry only as an item's plain name.
TEST_F(HeldTest, UnknownOrPathLikeNameEquipsNothing) {
    // Two names contain path parts and one matches no view. Hand_crawl does exist as a view for
    // crouching, but it must not be reachable as an item. In each case the bare hand stays and the
    // refusal is logged.
    for (const char* name : {"../ItemPrefab/Food/Apple", "Hand/../Hand", "No Such Item", "Hand_crawl"}) {
        // Emptied for each name, so that a line found below belongs to this attempt.
        engine::Log::Clear();
        auto item = Hold("300105", name, "Weapon");
        EXPECT_EQ(info->tmp, nullptr) << name;
        EXPECT_EQ(Views(), std::vector<std::string>{"Hand(Clone)"}) << name;
        EXPECT_FALSE(engine::Log::Lines().empty()) << name;
        EXPECT_FALSE(UIBagDirector::curEquipmentItemList.empty()) << name;
    }
}

class CrouchTest : public HeldTest {
protected:
    // The slab is 0.2 thick and centred at the given height, so its underside is 0.1 lower.
    void Roof(float height) {
        auto* roof = GameObject::Create("Roof");
        roof->transform()->SetPosition({0.0f, height, 0.0f});
        roof->AddComponent<engine::BoxCollider>()->SetSize({4.0f, 0.2f, 4.0f});
    }
    // CrawlDown is a toggle: the same call lets a crouching player try to stand up. The frame
    // afterwards lets the change of view take effect.
    void Crouch() {
        info->CrawlDown();
        Step(1, kFrame);
    }
};

// Follows one full cycle. Crouching moves the axe to the bag, slows the player and makes the
// capsule lower and wider. Standing up restores the capsule and speed but leaves the axe in the
// bag, so the hand is bare. The use count goes up by one each way.
TEST_F(CrouchTest, CrouchAndStandWithRoomOverhead) {
    auto axe = Hold("300105", "Fire Axe", "Weapon");
    Crouch();
    EXPECT_EQ(info->useCount, 1);
    EXPECT_TRUE(info->crawldown);
    EXPECT_EQ(info->tmp, nullptr);
    EXPECT_EQ(InBag("300105"), 1);
    EXPECT_EQ(Views(), std::vector<std::string>{"Hand_crawl(Clone)"});
    EXPECT_FLOAT_EQ(motor->movement.maxForwardSpeed, 2.0f);
    EXPECT_FLOAT_EQ(controller->height(), 1.0f);
    EXPECT_FLOAT_EQ(controller->radius(), 0.8f);

    // The head slides down over several frames, so the test waits until the movement is over
    // before it reads the height.
    StepSeconds(3.0f, kFrame);
    EXPECT_FALSE(info->isCrawling);
    EXPECT_NEAR(info->Head->transform()->localPosition().y, -0.6f, 0.01f);

    const float y = player->transform()->position().y;
    // Called without the helper's frame, so that the lift of exactly 0.4 can be read before
    // gravity moves the player.
    info->CrawlDown();
    EXPECT_FLOAT_EQ(player->transform()->position().y, y + 0.4f);
    EXPECT_EQ(info->useCount, 2);
    EXPECT_FALSE(info->crawldown);
    EXPECT_EQ(Views(), std::vector<std::string>{"Hand(Clone)"});
    EXPECT_FLOAT_EQ(motor->movement.maxSidewaysSpeed, 3.0f);
    EXPECT_FLOAT_EQ(controller->height(), 2.0f);
    EXPECT_FLOAT_EQ(controller->radius(), 0.5f);
    EXPECT_EQ(InBag("300105"), 1);
}

TEST_F(CrouchTest, LowRoofKeepsThePlayerDownAndRenewsTheCrouchingHand) {
    Crouch();
    StepSeconds(2.0f, kFrame);
    // The underside is 0.85 above the player's centre, which leaves room to crouch. Standing would
    // lift the centre by 0.4 and needs another 1.0 above it, about 1.4 in all, so the way up is
    // blocked.
    Roof(player->transform()->position().y + 0.95f);
    Step(2, kFrame);
    const float y = player->transform()->position().y;
    Crouch();
    // The refused attempt counts as no use and leaves the player down, but the crouching hand is
    // still there afterwards.
    EXPECT_EQ(info->useCount, 1);
    EXPECT_TRUE(info->crawldown);
    EXPECT_NEAR(player->transform()->position().y, y, 0.05f);
    EXPECT_EQ(Views(), std::vector<std::string>{"Hand_crawl(Clone)"});
}

TEST_F(CrouchTest, NoCrouchingInWater) {
    // The flag is set directly, so no water is needed in the scene.
    motor->inWater = true;
    Crouch();
    EXPECT_EQ(info->useCount, 0);
    EXPECT_FALSE(info->isCrawling);
}

// Under water the item goes back to the bag and the bare hand stays.
TEST_F(HeldTest, GoingUnderWaterPutsTheItemInTheBag) {
    Hold("300201", "Pistol", "Weapon", 7);
    info->EnterWaterNoEquip();
    EXPECT_EQ(info->tmp, nullptr);
    EXPECT_EQ(Views(), std::vector<std::string>{"Hand(Clone)"});
    // The bag must hold the item before front() is read. The 7 rounds in the clip have to survive
    // the move from hand to bag.
    ASSERT_EQ(InBag("300201"), 1);
    EXPECT_EQ(UIBagDirector::curBagItemList.front()->clip(), 7);
}

}  // namespace
}  // namespace heldtest
