/*
 * Translates SDL events into the engine's mouse, touch, key, button and axis input. For each
 * frame, BeginFrame comes first, then Handle for each event, then EndFrame, which hands over the
 * touches. mTouches holds the fingers that are down across frames, while mFrameTouches holds at
 * most one record per finger for the current frame. Keys go to a focused input field before the
 * game sees them.
 */
#include "engine/window/InputMapper.h"

#include <algorithm>

#include "engine/Screen.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TouchJoystick.h"

namespace engine {

namespace {

// The left mouse button acts as this finger; real fingers are numbered from 1, so the two never
// clash.
constexpr int kMouseFinger = 0;

// Some keys also act as named buttons, in addition to their key code; the others give null.
const char* ButtonFor(SDL_Keycode key) {
    switch (key) {
        case SDLK_SPACE:
            return "Jump";
        case SDLK_r:
            return "Reload";
        case SDLK_ESCAPE:
            return "Cancel";
        default:
            return nullptr;
    }
}

}  // namespace

KeyCode InputMapper::KeyFor(SDL_Keycode key) {
    // Letters, digits and function keys are mapped by their distance from the first one, so C
    // becomes A + 2. This needs the KeyCode values in each group to be consecutive and in the same
    // order.
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            return KeyCode::None;
    }
}

Vector2 InputMapper::ToScreen(float x, float y) {
    // SDL counts y down from the top, the engine up from the bottom: at a height of 720, y 100
    // becomes 620.
    return {x, static_cast<float>(Screen::height()) - y};
}

void InputMapper::BeginFrame() {
    mFrameTouches.clear();
    mTouchesChanged = false;
    // Releases held back in the last frame open this one, and count as a change so that EndFrame
    // reports them.
    if (!mDeferredEnds.empty()) {
        mFrameTouches = std::move(mDeferredEnds);
        // A moved-from vector has no guaranteed content, so it is emptied explicitly.
        mDeferredEnds.clear();
        mTouchesChanged = true;
    }
}

// Merges an event into the finger's record for this frame, so that several events between two
// frames still give one touch.
void InputMapper::TouchEvent(int fingerId, Vector2 position, TouchPhase phase) {
    mTouchesChanged = true;
    auto reported = std::find_if(mFrameTouches.begin(), mFrameTouches.end(),
                                 [&](const Touch& t) { return t.fingerId == fingerId; });
    // A press starts afresh with no movement and replaces whatever this frame held for the finger.
    if (phase == TouchPhase::Began) {
        Touch t{fingerId, position, {0, 0}, TouchPhase::Began};
        mTouches[fingerId] = t;
        if (reported != mFrameTouches.end())
            *reported = t;
        else
            mFrameTouches.push_back(t);
        return;
    }
    auto it = mTouches.find(fingerId);
    // A move or release without a known press is dropped.
    if (it == mTouches.end()) return;
    Touch t = it->second;
    // Measured from the finger's last known position, which is why the position is overwritten
    // only afterwards.
    t.deltaPosition = position - t.position;
    t.position = position;
    t.phase = phase;
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled)
        mTouches.erase(it);
    else
        it->second = t;
    if (reported == mFrameTouches.end()) {
        mFrameTouches.push_back(t);
    } else if (reported->phase == TouchPhase::Began) {
        // A tap shorter than a frame: the press is seen now and the release next frame.
        reported->position = position;
        // The record keeps its Began phase. The finger has already left mTouches, so this saved
        // copy is the only trace of its release.
        if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) mDeferredEnds.push_back(t);
    } else {
        // Movements within a frame add up: 3 and then 4 pixels are reported as 7, with the latest
        // phase and position.
        t.deltaPosition += reported->deltaPosition;
        *reported = t;
    }
}

void InputMapper::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return;  // the finger events carry it
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            Vector2 p = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            // Any button other than left or right counts as 2.
            int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
            Input::SetMouseButton(button, down);
            if (button == 0) {
                Input::SetMouse(p, down);
                TouchEvent(kMouseFinger, p, down ? TouchPhase::Began : TouchPhase::Ended);
            }
            break;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            Vector2 p = ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            bool left = (e.motion.state & SDL_BUTTON_LMASK) != 0;
            Input::SetMouse(p, left);
            // A drag makes a touch only if the press was seen as well.
            if (left && mTouches.count(kMouseFinger)) TouchEvent(kMouseFinger, p, TouchPhase::Moved);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as fractions of the window, so they are scaled to pixels
            // first.
            Vector2 p = ToScreen(e.tfinger.x * Screen::width(), e.tfinger.y * Screen::height());
            // Keeps the low 16 bits and adds 1, which leaves 0 to the mouse.
            int id = 1 + static_cast<int>(e.tfinger.fingerId & 0xFFFF);
            TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
            TouchEvent(id, p, phase);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Key repeat only matters for deleting text. Elsewhere a held key counts as a single
            // press.
            if (e.key.repeat && e.type == SDL_KEYDOWN) {
                if (e.key.keysym.sym == SDLK_BACKSPACE)
                    if (InputField* field = InputField::focused()) field->DeleteLastCharacter();
                return;
            }
            Key(e.key.keysym.sym, e.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            if (InputField* field = InputField::focused()) field->TypeText(e.text.text);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                Screen::SetSize(std::max(1, e.window.data1), std::max(1, e.window.data2));
            break;
        default:
            break;
    }
}

void InputMapper::Key(SDL_Keycode key, bool down) {
    // A focused field takes every press, so typing does not steer the game. Releases still go
    // through; a key held since before the field got focus would otherwise stay down.
    if (InputField* field = InputField::focused(); field && down) {
        if (key == SDLK_BACKSPACE) field->DeleteLastCharacter();
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE) field->DeactivateInputField();
        return;
    }
    if (KeyCode code = KeyFor(key); code != KeyCode::None) Input::SetKey(code, down);
    if (const char* button = ButtonFor(key)) Input::SetButton(button, down);
    switch (key) {
        case SDLK_LEFT:
            mLeft = down;
            break;
        case SDLK_RIGHT:
            mRight = down;
            break;
        case SDLK_UP:
            mUp = down;
            break;
        case SDLK_DOWN:
            mDown = down;
            break;
        default:
            // Only the arrow keys change the stick.
            return;
    }
    UpdateStick();
}

void InputMapper::UpdateStick() {
    // Opposite keys cancel out: left and right together give 0. Left and up give (-1, 1), which is
    // not shortened to length 1.
    Vector2 v{(mRight ? 1.0f : 0.0f) - (mLeft ? 1.0f : 0.0f), (mUp ? 1.0f : 0.0f) - (mDown ? 1.0f : 0.0f)};
    Input::SetAxis("Horizontal", v.x);
    Input::SetAxis("Vertical", v.y);
    TouchJoystick::SetKeyboardValue(v);
}

void InputMapper::EndFrame() {
    // Without touch events this frame, the touches already given to Input are left alone.
    if (!mTouchesChanged) return;
    // Every finger still down is reported, so that one moving finger does not hide the others.
    std::vector<Touch> all = mFrameTouches;
    for (const auto& [id, touch] : mTouches) {
        // Fingers with a record this frame are skipped, so none is listed twice.
        bool reported =
            std::any_of(all.begin(), all.end(), [id = id](const Touch& t) { return t.fingerId == id; });
        if (reported) continue;
        Touch held = touch;
        held.phase = TouchPhase::Stationary;
        held.deltaPosition = {0, 0};
        all.push_back(held);
    }
    Input::SetTouches(std::move(all));
}

}  // namespace engine
