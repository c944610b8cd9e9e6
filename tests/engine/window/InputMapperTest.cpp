/*
 * Feeds hand-made SDL events to InputMapper and checks what the engine's input, on-screen stick,
 * text field and screen size then report. Each simulated frame opens the mapper, hands over its
 * events in order, closes it and steps the engine, so the checks read the state after a full
 * frame. One mapper serves a whole test, and held buttons, fingers and keys carry over from one
 * frame to the next. SDL measures y downwards from the top, the engine upwards from the bottom.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchJoystick.h"
#include "engine/window/InputMapper.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;

// SDL_Event is a union, so only the member that matches the type may be filled. A motion carries
// the held left button in its state mask, which makes it a drag.
SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

SDL_Event Key(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    return e;
}

SDL_Event Typed(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event holds a fixed array; snprintf cuts longer text to fit and still ends it with a
    // zero.
    std::snprintf(e.text.text, sizeof e.text.text, "%s", utf8);
    return e;
}

class InputMapperTest : public testsupport::EngineTest {
protected:
    // One frame of the window: its events, then the engine's frame.
    void Frame(std::initializer_list<SDL_Event> events) {
        mapper.BeginFrame();
        for (const SDL_Event& e : events) mapper.Handle(e);
        mapper.EndFrame();
        Step();
    }
    engine::InputMapper mapper;
};

TEST_F(InputMapperTest, LeftButtonIsATouchFromTheBottomLeft) {
    Frame({Mouse(SDL_MOUSEBUTTONDOWN, 100, 40)});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // With a screen 640 high, 40 from the top becomes 640 - 40 = 600 from the bottom.
    EXPECT_EQ(Input::GetTouch(0).position, engine::Vector2(100, 600));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    Frame({Mouse(SDL_MOUSEMOTION, 110, 50)});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // Moving down from 40 to 50 lowers the engine's y from 600 to 590, hence -10.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, engine::Vector2(10, -10));
    Frame({});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Frame({Mouse(SDL_MOUSEBUTTONUP, 110, 50)});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame({});
    EXPECT_EQ(Input::touchCount(), 0);
}

// Press and release in one batch must not cancel out: the release shows up one frame later, so
// code that polls once a frame sees both Began and Ended.
TEST_F(InputMapperTest, ATapInsideOneFrameIsSeenInTwo) {
    Frame({Mouse(SDL_MOUSEBUTTONDOWN, 10, 10), Mouse(SDL_MOUSEBUTTONUP, 10, 10)});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Frame({});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputMapperTest, AFingerMovingKeepsTheOtherOneDown) {
    SDL_Event down{};
    down.type = SDL_FINGERDOWN;
    down.tfinger.fingerId = 7;
    // Finger coordinates are fractions of the window from the top left. After the move, 0.75 *
    // 1136 = 852 across and (1 - 0.25) * 640 = 480 up.
    down.tfinger.x = 0.5f;
    down.tfinger.y = 0.25f;
    Frame({Mouse(SDL_MOUSEBUTTONDOWN, 10, 10), down});
    SDL_Event move = down;
    move.type = SDL_FINGERMOTION;
    move.tfinger.x = 0.75f;
    Frame({move});
    ASSERT_EQ(Input::touchCount(), 2);
    // The order of the two touches is left open, so they are told apart by id: 0 is the mouse.
    for (int i = 0; i < 2; ++i) {
        engine::Touch t = Input::GetTouch(i);
        if (t.fingerId == 0) {
            EXPECT_EQ(t.phase, TouchPhase::Stationary);
        } else {
            EXPECT_EQ(t.phase, TouchPhase::Moved);
            EXPECT_EQ(t.position, engine::Vector2(852, 480));
        }
    }
}

TEST_F(InputMapperTest, KeysButtonsAndTheStick) {
    struct Case {
        SDL_Keycode key;
        KeyCode code;
        const char* button;
    };
    const Case cases[] = {
        {SDLK_SPACE, KeyCode::Space, "Jump"},
        {SDLK_r, KeyCode::R, "Reload"},
        {SDLK_ESCAPE, KeyCode::Escape, "Cancel"},
        {SDLK_e, KeyCode::E, nullptr},
        {SDLK_d, KeyCode::D, nullptr},
        {SDLK_o, KeyCode::O, nullptr},
        {SDLK_UP, KeyCode::UpArrow, nullptr},
    };
    for (const Case& c : cases) {
        Frame({Key(c.key, true)});
        EXPECT_TRUE(Input::GetKeyDown(c.code)) << c.key;
        if (c.button) {
            EXPECT_TRUE(Input::GetButtonDown(c.button)) << c.button;
        }
        // Releasing before the next case keeps keys from piling up, so the stick checks below
        // start with nothing held.
        Frame({Key(c.key, false)});
        EXPECT_TRUE(Input::GetKeyUp(c.code)) << c.key;
    }
    EXPECT_EQ(engine::InputMapper::KeyFor(SDLK_PAGEUP), KeyCode::None);

    Frame({Key(SDLK_RIGHT, true), Key(SDLK_UP, true)});
    EXPECT_EQ(engine::TouchJoystick::keyboardValue(), engine::Vector2(1, 1));
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    EXPECT_EQ(Input::GetAxis("Vertical"), 1.0f);
    // Right and up are still held from the frame before, so left cancels right and only up
    // remains: (0, 1).
    Frame({Key(SDLK_LEFT, true)});
    EXPECT_EQ(engine::TouchJoystick::keyboardValue(), engine::Vector2(0, 1));
    Frame({Key(SDLK_LEFT, false), Key(SDLK_RIGHT, false), Key(SDLK_UP, false)});
    EXPECT_EQ(engine::TouchJoystick::keyboardValue(), engine::Vector2(0, 0));
}

TEST_F(InputMapperTest, TypingGoesToTheFocusedFieldInWholeCharacters) {
    auto* go = engine::GameObject::Create("Field");
    go->AddComponent<engine::RectTransform>();
    auto* field = go->AddComponent<engine::InputField>();
    field->characterLimit = 3;
    field->ActivateInputField();
    ASSERT_EQ(engine::InputField::focused(), field);

    // The limit counts characters, not bytes: a生命 is three characters but seven UTF-8 bytes, and 值
    // would be the fourth.
    Frame({Typed("a"), Typed("生命"), Key(SDLK_e, true), Typed("值")});
    EXPECT_EQ(field->text(), "a生命") << "cut at the limit, at a whole character";
    EXPECT_FALSE(Input::GetKey(KeyCode::E)) << "no key reaches the game while typing";
    Frame({Key(SDLK_BACKSPACE, true)});
    EXPECT_EQ(field->text(), "a生");
    std::string ended;
    field->onEndEdit.Add([&](std::string t) { ended = t; });
    Frame({Key(SDLK_RETURN, true)});
    EXPECT_EQ(ended, "a生");
    EXPECT_EQ(engine::InputField::focused(), nullptr);
}

TEST_F(InputMapperTest, ResizeSetsTheScreenAndTheCanvasScale) {
    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    // Twice the reference width and half its height: 2272 / 1136 = 2, 320 / 640 = 0.5, and the
    // square root of 2 * 0.5 is 1.
    resize.window.data1 = 2272;
    resize.window.data2 = 320;
    Frame({resize});
    EXPECT_EQ(engine::Screen::width(), 2272);
    EXPECT_EQ(engine::Screen::height(), 320);
    EXPECT_FLOAT_EQ(engine::Canvas::ScaleFactor(), 1.0f) << "the geometric mean of 2 and 0.5";
    EXPECT_EQ(engine::InputMapper::ToScreen(0, 0), engine::Vector2(0, 320));
}

}  // namespace
