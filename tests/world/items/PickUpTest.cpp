/*
 * Follows a loose item from its first frame to the bag. That frame gives it a trigger and an icon
 * component, the icon is drawn while the player is inside the trigger and faces the item, and a
 * tap on it moves one unit into the bag and removes the object. The table of cases varies
 * position, screen state, bag state and tap point. The tests after it cover leaving the trigger,
 * cars, and what becomes of an item's body after 10 s.
 */
#include <gtest/gtest.h>

#include "WorldItemFixture.h"
#include "data/GameConfigurate.h"
#include "data/LanguageSeting.h"
#include "engine/Screen.h"
#include "engine/audio/AudioPlayLog.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "world/UIRefreshDirector.h"

namespace {

constexpr int kBandage = 100101;

// What is set up before the item appears. The two full-bag variants differ in whether the bag
// already has a stack the new unit can join.
enum class Arrange { None, OtherScreen, Refresh, FullBag, FullBagWithLikeStack };

// One row of the table: the first five fields set the scene and the last three are the results.
// Drawing and picking up are separate, since an icon can be drawn and the tap still miss or be
// refused.
struct PickUpCase {
    const char* name;
    engine::Vector3 itemAt;
    Arrange arrange;
    bool tap;
    engine::Vector2 tapOffset;  // from the item's point, in screen widths
    bool iconDrawn;
    bool pickedUp;
    bool bagFullTip;
};

// GoogleTest finds this by its name and prints the case name in failures instead of the raw bytes
// of the struct.
void PrintTo(const PickUpCase& c, std::ostream* os) {
    *os << c.name;
}

class PickUpTest : public WorldItemTest, public ::testing::WithParamInterface<PickUpCase> {};

TEST_P(PickUpTest, IconAndTap) {
    const PickUpCase& c = GetParam();
    if (c.arrange == Arrange::FullBag) FillBag();
    if (c.arrange == Arrange::FullBagWithLikeStack) {
        // Every grid but one gets a stack with its own id, so none of them merge, and the bandage
        // takes the last grid. The bag is then full, yet has a stack of the item to be picked up.
        for (int i = 0; i + 1 < bag->bagitemGridNumber; ++i)
            bag->GetProps(Stack(std::to_string(990000 + i), "Staff", 1), 6);
        bag->GetProps(Stack(std::to_string(kBandage), "Drug", 1), 6);
        ASSERT_TRUE(bag->IsBagFull());
    }
    if (c.arrange == Arrange::OtherScreen) hud->ToBagView();
    if (c.arrange == Arrange::Refresh)
        engine::GameObject::Create("Refresh")->AddComponent<UIRefreshDirector>()->is_refresh = true;

    SceneItemControl* item = Spawn(kBandage, c.itemAt);
    ASSERT_NE(item, nullptr);
    // A pick-up destroys the object, so whether it still exists is asked through this Ref and not
    // through the item pointer.
    engine::Ref<engine::GameObject> object(item->gameObject());
    Step(6);
    EXPECT_EQ(IconsDrawn() > 0, c.iconDrawn);

    if (c.tap) {
        const float w = static_cast<float>(engine::Screen::width());
        // Both parts of the offset are scaled by the screen width, the vertical one too. On a
        // screen 1000 wide, -0.055 is 55 pixels below the point.
        Tap(ScreenPointOf(item) + c.tapOffset * w);
    }
    EXPECT_EQ(!object, c.pickedUp);
    // The drug list must drop the item together with its object, and still hold it when nothing
    // was picked up.
    EXPECT_EQ(MySceneManager::SceneItemList_Drug.size(), c.pickedUp ? 0u : 1u);
    auto stack = InBag(std::to_string(kBandage));
    // The like stack starts with one unit, so a pick-up makes it 2; in the other cases the stack
    // goes from none to 1.
    const int before = c.arrange == Arrange::FullBagWithLikeStack ? 1 : 0;
    EXPECT_EQ(stack ? stack->number() : 0, before + (c.pickedUp ? 1 : 0));
    // Comparing the two truth values checks both ways: the tip must appear for the full bag and
    // must stay away in all other cases.
    EXPECT_EQ(TipLine() == LanguageSeting::GetString(20100), c.bagFullTip);
    EXPECT_EQ(engine::AudioPlayLog::Count("getProp"), c.pickedUp ? 1 : 0);
}

// Straight ahead of the player and well inside the trigger's radius of 5.
const engine::Vector3 kAhead{0, 0.15f, 3};

// The two tap misses bound the box: 0.065 above and 0.032 beside the point are outside it, while
// 0.055 below is inside. The case names become part of the test names, so they may hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    WorldItem, PickUpTest,
    ::testing::Values(
        PickUpCase{"TappedOnThePoint", kAhead, Arrange::None, true, {0, 0}, true, true, false},
        // The icon stands on the point, but the tap box reaches as far below it.
        PickUpCase{"TappedJustBelowThePoint", kAhead, Arrange::None, true, {0, -0.055f}, true, true, false},
        PickUpCase{"TappedAboveTheIcon", kAhead, Arrange::None, true, {0, 0.065f}, true, false, false},
        PickUpCase{"TappedBesideTheIcon", kAhead, Arrange::None, true, {0.032f, 0}, true, false, false},
        PickUpCase{"BehindTheCamera", {0, 0.15f, -3}, Arrange::None, true, {0, 0}, false, false, false},
        PickUpCase{"BesideTheCamera", {3, 0.15f, 0}, Arrange::None, false, {0, 0}, false, false, false},
        // The facing margin is on the unnormalised offset: 0.15 ahead is too little, 0.3 enough.
        PickUpCase{"BarelyAhead", {1, 0.15f, 0.15f}, Arrange::None, false, {0, 0}, false, false, false},
        PickUpCase{"JustAhead", {1, 0.15f, 0.3f}, Arrange::None, false, {0, 0}, true, false, false},
        PickUpCase{"OutsideTheTrigger", {0, 0.15f, 8}, Arrange::None, true, {0, 0}, false, false, false},
        PickUpCase{"OnAnotherScreen", kAhead, Arrange::OtherScreen, true, {0, 0}, false, false, false},
        PickUpCase{"DuringARefresh", kAhead, Arrange::Refresh, false, {0, 0}, false, false, false},
        PickUpCase{"FullBag", kAhead, Arrange::FullBag, true, {0, 0}, true, false, true},
        PickUpCase{
            "FullBagWithALikeStack", kAhead, Arrange::FullBagWithLikeStack, true, {0, 0}, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Leaving the trigger on foot or in a car hides the icon; the test switch shows it even on a car,
// which still cannot be picked up.
TEST_F(WorldItemTest, TriggerSwitchesTheIconForThePlayerAndACar) {
    SceneItemControl* item = Spawn(kBandage, kAhead);
    Step(6);
    EXPECT_EQ(IconsDrawn(), 1);
    // The player is moved 20 back, which puts the item about 23 away and far outside the trigger.
    // The icon component is switched off, not removed.
    player->transform()->SetPosition({0, 1.05f, -20});
    Step(6);
    EXPECT_EQ(IconsDrawn(), 0);
    EXPECT_FALSE(item->GetComponent<SceneItemIconShow>()->enabled());

    GameConfigurate::Test = true;
    player->transform()->SetPosition({0, 1.05f, 0});
    SceneItemControl* car = Spawn(600101, {3, 0.8f, 3});
    Step(6);
    auto* carIcon = car->GetComponent<SceneItemIconShow>();
    ASSERT_NE(carIcon, nullptr);
    EXPECT_TRUE(carIcon->enabled());
    // The pick-up is called directly, without a tap, so the refusal must come from the item
    // itself.
    car->PickedUp();
    Step();
    EXPECT_FALSE(car->gameObject()->IsDestroyed());
    EXPECT_EQ(InBag("600101"), nullptr);
    // The switch is static and would otherwise stay on for the tests that run after this one.
    GameConfigurate::Test = false;
}

// The first frame gives an item its trigger, icon and layer, unless it is installed or its template
// brings a sphere of its own; 10 s later a car's body sleeps and every other item loses its body.
TEST_F(WorldItemTest, FirstFrameAndSettling) {
    SceneItemControl* drug = Spawn(kBandage, {10, 0.2f, 10});
    SceneItemControl* installed = Spawn(500602, {14, 0.2f, 10}, SceneItemControl::InitType_Installed);
    SceneItemControl* car = Spawn(600101, {20, 1, 10});
    // The sphere is added before the first frame is stepped, because that frame is when the item
    // looks for one.
    auto* ownSphere = Spawn(900101, {24, 0.2f, 10})->gameObject();
    ownSphere->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
    Step();

    auto* trigger = drug->GetComponent<engine::SphereCollider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->isTrigger());
    EXPECT_FLOAT_EQ(trigger->radius(), 5.0f);
    EXPECT_NE(drug->GetComponent<SceneItemIconShow>(), nullptr);
    // Loose items are kept out of ordinary ray casts by this layer, while an installed one stays
    // on layer 0 and can be hit.
    EXPECT_EQ(drug->gameObject()->layer, engine::LayerMask::IgnoreRaycast);
    EXPECT_EQ(installed->GetComponent<engine::SphereCollider>(), nullptr);
    EXPECT_EQ(installed->GetComponent<SceneItemIconShow>(), nullptr);
    EXPECT_EQ(installed->gameObject()->layer, 0);
    EXPECT_EQ(ownSphere->GetComponent<SceneItemIconShow>(), nullptr);
    // Still one sphere: the item has not added its trigger beside the one it came with.
    EXPECT_EQ(ownSphere->GetComponents<engine::SphereCollider>().size(), 1u);

    // After the first frame this is still short of 10 s, so the body must be there. One more
    // second brings the time to about 10.5 s, past the settling.
    StepSeconds(9.5f);
    EXPECT_NE(drug->GetComponent<engine::Rigidbody>(), nullptr);
    StepSeconds(1.0f);
    EXPECT_EQ(drug->GetComponent<engine::Rigidbody>(), nullptr);
    // A real car parks its body itself (kinematic) before the item's settling puts it to sleep.
    auto* carBody = car->GetComponent<engine::Rigidbody>();
    ASSERT_NE(carBody, nullptr);
    EXPECT_TRUE(carBody->IsSleeping() || carBody->isKinematic());
}

}  // namespace
