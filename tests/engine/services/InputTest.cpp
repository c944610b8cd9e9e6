/*
 * Feeds keys, buttons, axes, mouse and touches through the setters, then lets Step() run a frame
 * before the getters are read. A frame boundary decides what is a new press, a held key or a
 * release, so the order of set, step and check carries the meaning of each test. The last test
 * shows that an engine reset drops both held keys and a changed screen size.
 */
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/Screen.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class InputTest : public testsupport::EngineTest {};

TEST_F(InputTest, KeyEdgesLastOneFrame) {
    Input::SetKey(KeyCode::E, true);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::E));
    EXPECT_TRUE(Input::GetKey(KeyCode::E));
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::E));
    EXPECT_TRUE(Input::GetKey(KeyCode::E));
    Input::SetKey(KeyCode::E, false);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::E));
    EXPECT_FALSE(Input::GetKey(KeyCode::E));
    Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::E));
}

TEST_F(InputTest, TapWithinOneFrameIsStillSeen) {
    // Press and release both arrive before a step. If only the final state counted, the tap would
    // vanish; instead the first frame reports the press and the second the release.
    Input::SetButton("Jump", true);
    Input::SetButton("Jump", false);
    Step();
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    Step();
    EXPECT_TRUE(Input::GetButtonUp("Jump"));
    EXPECT_FALSE(Input::GetButton("Jump"));
}

TEST_F(InputTest, MouseButtonsPositionAndAxes) {
    Input::SetMouse({100, 50}, true);
    Input::SetAxis("Horizontal", -0.5f);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    // An index nobody has pressed, even one as high as 7, reads as not held.
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 50, 0));
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.5f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.0f);
    EXPECT_FALSE(Input::GetButton("Reload"));
}

TEST_F(InputTest, InjectedTouchesAgeWhenNotRenewed) {
    // SetTouches is called once for two frames. On the second, finger 4 (Ended) drops out and
    // finger 3 turns from Began to Stationary at the same position, so the count goes from 2 to 1.
    Input::SetTouches({{3, {10, 20}, {0, 0}, TouchPhase::Began}, {4, {30, 40}, {1, 1}, TouchPhase::Ended}});
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 4);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 20));
    // Index 5 lies past the one remaining touch and yields a touch with finger id 0.
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);
}

TEST_F(InputTest, ResetForgetsInputAndScreenSize) {
    Screen::SetSize(800, 600);
    Input::SetKey(KeyCode::Space, true);
    Step();
    engine().Reset();
    Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_EQ(Screen::width(), 1136);
    EXPECT_EQ(Screen::height(), 640);
}

}  // namespace
