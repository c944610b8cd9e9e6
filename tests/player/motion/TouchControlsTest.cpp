/*
 * Drives the on-screen controls with simulated fingers and checks what reaches the motor, the
 * player's heading and the camera. Stick, buttons and the pad's own value are worked by pointer
 * events sent through EventSystem, while turning the view is fed by raw touches, one Fingers call
 * per frame. The tests lay the ground and build the player first, since CentreOf looks its targets
 * up by path in the built canvas. Anything a control reads from Prefs is set before that build.
 * Results are read from the static JoyStickManager values and from the fixture's motor, player and
 * camera.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchPad.h"
#include "tests/player/motion/MotionFixture.h"

using namespace motiontest;
using engine::Touch;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

namespace {

class TouchControlsTest : public MotionTest {
protected:
    // Works from the laid-out screen rectangle, so one starting at x 600 with a width of 200 gives
    // 700. The result can go straight into a pointer event.
    static Vector2 CentreOf(const std::string& path) {
        auto* go = engine::GameObject::Find(path);
        EXPECT_NE(go, nullptr) << path;
        auto r = go->GetComponent<engine::RectTransform>()->ScreenRect();
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }
    // Holds the stick pushed by `push` (a share of its radius) along `direction`.
    static void HoldStick(Vector2 direction, float push) {
        Vector2 centre = CentreOf("/Canvas-main/PlayerControl/Joystick");
        // A push of 0.1 puts the finger 10 px from the centre and 1.0 puts it 100 px away, so
        // `direction` must have unit length. The pointer id 7 has to match the one in
        // ReleaseStick.
        engine::EventSystem::PointerDown(7, centre + direction * (push * 100.0f));
    }
    static void ReleaseStick() {
        engine::EventSystem::PointerUp(7, CentreOf("/Canvas-main/PlayerControl/Joystick"));
    }
    // One frame with these fingers on the screen.
    void Fingers(std::vector<Touch> touches) {
        // The list stands for the fingers of this frame, so an empty one means that the screen is
        // no longer touched.
        engine::Input::SetTouches(std::move(touches));
        Step(1, engine::Time::fixedDeltaTime);
    }
    // The third member stays zero although the finger moves, so a turn seen in these tests has to
    // come from comparing positions between frames.
    static Touch Moving(int id, Vector2 at) { return {id, at, {0, 0}, TouchPhase::Moved}; }
    // The camera's pitch; positive looks up.
    float Pitch() const {
        // Euler angles run from 0 to 360 and grow downwards here: 310 reads as 50 up, and 50 reads
        // as -50.
        float x = camera->transform()->localEulerAngles().x;
        return x > 180.0f ? 360.0f - x : -x;
    }
    // The angle can wrap at 360, so turns are measured with DeltaAngle and not by plain
    // subtraction.
    float Heading() const { return player->transform()->localEulerAngles().y; }
};

TEST_F(TouchControlsTest, StickWalksAtFullSpeedWhateverItsPushAndStopsOnRelease) {
    Ground();
    BuildPlayer();
    player->transform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
    for (float push : {0.1f, 1.0f}) {
        SCOPED_TRACE(push);
        HoldStick({0.0f, 1.0f}, push);
        Seconds(1.0f);
        // The input keeps the raw share, 0.1 or 1.0, but the motor's direction has length 1 in
        // both rounds, so both reach 3 units a second.
        EXPECT_NEAR(JoyStickManager::input.y, push, 1e-3f);
        // Up on the stick is the player's forward, here +x.
        EXPECT_NEAR(motor->inputMoveDirection.x, 1.0f, 1e-4f);
        EXPECT_NEAR(motor->movement.velocity.x, 3.0f, 0.05f);
        ReleaseStick();
        // The direction is zero one frame after the release, while the velocity gets half a second
        // to die down.
        Steps(1);
        EXPECT_EQ(JoyStickManager::input, Vector2(0.0f));
        EXPECT_EQ(motor->inputMoveDirection, Vector3(0.0f));
        Seconds(0.5f);
        EXPECT_NEAR(motor->movement.velocity.x, 0.0f, 0.01f);
    }
}

TEST_F(TouchControlsTest, WhileDrivingTheStickOnlySteersAndLeavingTheScreenCentresIt) {
    Ground();
    BuildPlayer();
    auto* bridge = JoyStickManager::mInstance;
    ASSERT_NE(bridge, nullptr);
    EXPECT_EQ(bridge->gameObject()->name, "PlayerControl");
    bridge->cur_moveActionType = MoveActionType::car;
    // The vector (-0.6, 0.8) has length 1, and its sideways part alone shows up as car_direction.
    // The forward part must not move the walking motor.
    HoldStick(engine::Math::Normalize(Vector2(-0.6f, 0.8f)), 1.0f);
    Steps(2);
    EXPECT_NEAR(globle->car_direction, -0.6f, 1e-3f);
    EXPECT_EQ(motor->inputMoveDirection, Vector3(0.0f));

    // The finger is still down at this point, so the zeros below come from leaving the screen and
    // not from a release.
    hud->ToBagView();
    Steps(1);
    EXPECT_EQ(globle->car_direction, 0.0f);
    EXPECT_EQ(JoyStickManager::input, Vector2(0.0f));
}

TEST_F(TouchControlsTest, LookPadTurnsOnlyInsideItsAreaAndPitchStopsAtFifty) {
    Ground();
    BuildPlayer();
    struct Case {
        const char* where;
        Vector2 start;
        bool turns;
    } cases[] = {
        {"right, low", {800, 100}, true},
        {"left 39 %", {400, 100}, false},
        {"top 27 %", {800, 500}, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.where);
        const float heading = Heading();
        // Four frames make three moves, because the first one just starts the track.
        for (int i = 0; i < 4; ++i) Fingers({Moving(0, c.start + Vector2(10.0f * i, 0.0f))});
        // Three frames of 10 px to the right: 3 × 10 × 0.1 × 3 degrees.
        EXPECT_NEAR(engine::Math::DeltaAngle(heading, Heading()), c.turns ? 9.0f : 0.0f, 1e-3f);
        // Lifting the finger ends the track. Otherwise the next case's start would be measured
        // from this case's last position.
        Fingers({});
    }

    // Nine moves of 20 px carry the finger 180 px up, enough to reach the upper limit. The 380 px
    // down that follow must then cover the 100 degrees between the two limits.
    for (int i = 0; i < 10; ++i) Fingers({Moving(0, {800.0f, 100.0f + 20.0f * i})});
    EXPECT_NEAR(Pitch(), 50.0f, 1e-3f);
    for (int i = 0; i < 20; ++i) Fingers({Moving(0, {800.0f, 400.0f - 20.0f * i})});
    EXPECT_NEAR(Pitch(), -50.0f, 1e-3f);
}

TEST_F(TouchControlsTest, ARestingFingerEndsItsTrackAndTwoFingersAdd) {
    Ground();
    BuildPlayer();
    Fingers({Moving(0, {800, 100})});
    Fingers({Moving(0, {810, 100})});
    const float heading = Heading();
    // The heading was taken just before this frame, so both the rest and the jump after it have to
    // leave it unchanged.
    Fingers({{0, {810, 100}, {0, 0}, TouchPhase::Stationary}});
    // The jump of 100 px while it rested is not a turn.
    Fingers({Moving(0, {910, 100})});
    EXPECT_NEAR(Heading(), heading, 1e-3f);

    // The first frame with both fingers starts the track of finger 1, and finger 0 has not moved
    // since 910. The next frame moves them by 10 and 5 px, which add up to 15 px or 4.5 degrees.
    Fingers({Moving(0, {910, 100}), Moving(1, {700, 200})});
    Fingers({Moving(0, {920, 100}), Moving(1, {705, 200})});
    EXPECT_NEAR(engine::Math::DeltaAngle(heading, Heading()), (10.0f + 5.0f) * 0.1f * 3.0f, 1e-3f);
}

TEST_F(TouchControlsTest, TouchPadTakesItsSpeedFromTheSettingAndReportsItsValue) {
    engine::Prefs::SetFloat("RotateFactor", 12.0f);
    Ground();
    BuildPlayer();
    auto* pad =
        engine::GameObject::Find("/Canvas-main/PlayerControl/LookPad")->GetComponent<engine::TouchPad>();
    EXPECT_FLOAT_EQ(pad->horizontalSpeed, 12.0f);
    Vector2 at = CentreOf("/Canvas-main/PlayerControl/LookPad");
    engine::EventSystem::PointerDown(3, at);
    engine::EventSystem::PointerMove(3, at + Vector2(2.0f, 0.0f));
    // The value is the drag times the pad's speed: 2 px × 12 = 24.
    EXPECT_NEAR(JoyStickManager::touchPad.x, 24.0f, 1e-3f);
    EXPECT_TRUE(engine::Log::Contains("touch move"));
    engine::EventSystem::PointerUp(3, at);
    EXPECT_EQ(JoyStickManager::touchPad, Vector2(0.0f));
}

// The settings' look speed turns the heading: 16 turns twice as fast as the default 8, and a
// speed set on the settings screen counts from the next drag over the pad.
TEST_F(TouchControlsTest, TheLookSpeedSettingSetsHowFastAFingerTurns) {
    engine::Prefs::SetFloat("RotateFactor", 16.0f);
    Ground();
    BuildPlayer();
    // Drags 30 px to the right and lifts the finger, so it can be called again with a fresh track.
    // The heading is read anew in each call, and earlier turns do not count.
    auto turn = [this] {
        const float heading = Heading();
        for (int i = 0; i < 4; ++i) Fingers({Moving(0, {800.0f + 10.0f * i, 100.0f})});
        Fingers({});
        return engine::Math::DeltaAngle(heading, Heading());
    };
    // The default of 8 gives 30 px × 0.3 = 9 degrees, so 16 gives 18.
    EXPECT_NEAR(turn(), 18.0f, 1e-3f);

    auto* pad =
        engine::GameObject::Find("/Canvas-main/PlayerControl/LookPad")->GetComponent<engine::TouchPad>();
    pad->horizontalSpeed = 4.0f;
    const Vector2 at = CentreOf("/Canvas-main/PlayerControl/LookPad");
    engine::EventSystem::PointerDown(3, at);
    // A drag of one pixel over the pad is enough to bring the new speed into use. After it the
    // same 30 px turn 9 × 4 / 8 = 4.5 degrees.
    engine::EventSystem::PointerMove(3, at + Vector2(1.0f, 0.0f));
    engine::EventSystem::PointerUp(3, at);
    EXPECT_NEAR(turn(), 4.5f, 1e-3f);
}

TEST_F(TouchControlsTest, RunAndJumpButtonsReachTheMotor) {
    Ground();
    BuildPlayer();
    Vector2 run = CentreOf("/Canvas-main/ActionsWalking/RunBtn");
    // Running lasts as long as the button is held, and the flag changes within the event itself.
    // The jump below is checked after one frame.
    engine::EventSystem::PointerDown(4, run);
    EXPECT_TRUE(motor->IsRun_formUI);
    engine::EventSystem::PointerUp(4, run);
    EXPECT_FALSE(motor->IsRun_formUI);

    engine::EventSystem::Click(CentreOf("/Canvas-main/ActionsWalking/JumpBtn"));
    Steps(1);
    EXPECT_TRUE(motor->IsJumping());
}

}  // namespace
