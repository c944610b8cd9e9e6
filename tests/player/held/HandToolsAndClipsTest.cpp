// The torch and the flashlight, and the clip receivers of the views.

#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "player/AnimationTest.h"
#include "player/AnimationUse.h"
#include "player/Flashlight.h"
#include "player/KwWalkSway.h"
#include "player/Projectile.h"
#include "tests/player/held/HeldFixture.h"

namespace heldtest {
namespace {

using engine::GameObject;

constexpr const char* kTorch = "500605";

// The checks fall between the whole seconds, at about 1.5, 2.6 and 3.7 s, so a frame more or less
// does not change the result. Durability goes 3, 2, 1, and at the third point the torch is gone,
// the bare hand is back and the camera's light is off.
TEST_F(HeldTest, TorchLightsTheCameraAndBurnsAPointASecond) {
    auto torch = Hold(kTorch, "Torch", "Tool", 0, 3);
    EXPECT_TRUE(torchLight->enabled());
    StepSeconds(1.5f, kFrame);
    EXPECT_EQ(torch->durable(), 2);
    StepSeconds(1.1f, kFrame);
    EXPECT_EQ(torch->durable(), 1);
    StepSeconds(1.1f, kFrame);
    EXPECT_EQ(Views(), std::vector<std::string>{"Hand(Clone)"});
    EXPECT_EQ(info->tmp, nullptr);
    EXPECT_FALSE(torchLight->enabled());
}

// OpenLight works as a switch. Lit for 2.5 s the charge drops from 5 to 3, and in the 2 s after
// switching off it stays there. Lit again for 3.6 s it runs down to 0, the lamp goes out by
// itself, and a further press cannot light it.
TEST_F(HeldTest, FlashlightRunsOnItsOwnCharge) {
    Hold("500101", "Flashlight", "Tool");
    auto* flashlight = holderObj->GetComponentInChildren<Flashlight>();
    ASSERT_NE(flashlight, nullptr);
    // The charge is set on the view's component and is separate from the item's durability.
    flashlight->power = 5;
    flashlight->OpenLight();
    EXPECT_TRUE(flashlight->spotLight->activeSelf());
    StepSeconds(2.5f, kFrame);
    flashlight->OpenLight();
    EXPECT_EQ(flashlight->power, 3);
    StepSeconds(2.0f, kFrame);
    EXPECT_EQ(flashlight->power, 3);

    flashlight->OpenLight();
    StepSeconds(3.6f, kFrame);
    EXPECT_EQ(flashlight->power, 0);
    EXPECT_FALSE(flashlight->isLight);
    EXPECT_FALSE(flashlight->spotLight->activeSelf());
    flashlight->OpenLight();
    EXPECT_FALSE(flashlight->isLight);
}

// Needs no player or scene: a bare model with an animation and one receiver is enough to test how
// requests turn into clips.
class ClipsTest : public testsupport::EngineTest {
protected:
    // Builds the model with the receiver under test. The clips last 0.5 s each and are added
    // before the receiver. Automatic play is off, so a playing clip can only come from a request.
    template <typename Receiver>
    Receiver* Model() {
        auto* go = GameObject::Create("Model");
        animation = go->AddComponent<engine::Animation>();
        animation->playAutomatically = false;
        for (const char* clip : {"Fire", "Reload", "Use", "TakeIn"})
            animation->AddClip(std::make_shared<engine::AnimationClip>(clip, 0.5f));
        return go->AddComponent<Receiver>();
    }
    engine::Animation* animation = nullptr;
};

TEST_F(ClipsTest, RequestStretchesTheClipToItsDuration) {
    Model<AnimationUse>()->gameObject()->SendMessage("Fire", 0.1f);
    EXPECT_TRUE(animation->IsPlaying("Fire"));
    // The 0.5 s clip has to fit into the requested 0.1 s, which gives a speed of 0.5 / 0.1 = 5.
    // Six frames of 0.02 s make 0.12 s, just enough for it to end.
    EXPECT_FLOAT_EQ(animation->GetState("Fire")->speed, 5.0f);
    Step(6, 0.02f);
    EXPECT_FALSE(animation->isPlaying());
}

// A request after 0.2 s is dropped and not kept for later. The same request after 0.4 s is played,
// although the take-in clip itself is 0.5 s long.
TEST_F(ClipsTest, TakeInLocksOutRequestsFor029Seconds) {
    auto* receiver = Model<AnimationUse>();
    receiver->takeIn();
    StepSeconds(0.2f, 0.02f);
    receiver->gameObject()->SendMessage("Fire", 0.1f);
    EXPECT_FALSE(animation->IsPlaying("Fire"));
    StepSeconds(0.2f, 0.02f);
    receiver->gameObject()->SendMessage("Fire", 0.1f);
    EXPECT_TRUE(animation->IsPlaying("Fire"));
}

// The model does own a clip named Use, so the silence comes from the receiver and not from a lack
// of clips.
TEST_F(ClipsTest, TestReceiverHasNoUseClip) {
    Model<AnimationTest>()->gameObject()->SendMessage("Useing", 1.0f);
    EXPECT_FALSE(animation->isPlaying());
}

// With no live target a seeker flies on at a point ahead of itself, wherever it is.
TEST_F(ClipsTest, SeekerWithoutTargetKeepsItsCourse) {
    auto* go = GameObject::Create("Seeker");
    // Far from the origin, a fallback aim at a fixed point of the world would turn the seeker and
    // show up in the angle below.
    go->transform()->SetPosition({100.0f, 0.0f, 0.0f});
    auto* seeker = go->AddComponent<Projectile>();
    seeker->projectileType = ProjectileType::Seeker;
    seeker->seekTag = "Zombie";
    Step(1, 0.02f);
    auto* gone = GameObject::Create("Zombie");
    gone->tag = "Zombie";
    // The list is refreshed while the zombie exists and the zombie is destroyed right after, so
    // the seeker is left with an entry whose target is dead.
    seeker->UpdateEnemyList();
    engine::Object::DestroyImmediate(gone);
    StepSeconds(0.9f, 0.02f);
    EXPECT_NEAR(engine::Math::Angle(go->transform()->forward(), engine::Math::Forward), 0.0f, 0.01f);
}

}  // namespace
}  // namespace heldtest

namespace heldtest {
namespace {

// Standing still the view settles back to the local origin; in water it snaps there.
TEST_F(HeldTest, WalkSwaySettlesStillAndSnapsInWater) {
    auto* sway = holderObj->AddComponent<KwWalkSway>();
    // The first frame lets the sway start before the view is pushed out of place.
    Step(1, 0.02f);
    holderObj->transform()->SetLocalPosition({0.1f, 0.1f, 0.0f});
    StepSeconds(0.5f, 0.02f);
    const float settled = engine::Math::Magnitude(holderObj->transform()->localPosition());
    // The push was about 0.14 long. After half a second it must have shrunk below 0.1 without
    // reaching zero, which tells a gradual return from a snap.
    EXPECT_LT(settled, 0.1f);
    EXPECT_GT(settled, 0.0f);
    motor->inWater = true;
    Step(2, 0.02f);
    // In water the position is exactly zero, so no tolerance is used, and the sway's timer starts
    // over as well.
    EXPECT_EQ(holderObj->transform()->localPosition(), engine::Math::Zero);
    EXPECT_EQ(sway->timer, 0.0f);
}

}  // namespace
}  // namespace heldtest
