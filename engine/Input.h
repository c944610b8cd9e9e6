#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Positions are in pixels from the bottom left of the screen.
struct Touch {
    int fingerId = 0;
    Vector2 position{0, 0};
    Vector2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Space,
    Escape,
    Return,
    Tab,
    Backspace,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

// What the player touches and presses, as seen by this frame. The window front end and the tests
// feed it through the same Set... calls; the frame's Input phase takes the snapshot, so down and up
// edges last exactly one frame.
class Input {
public:
    static int touchCount();
    // A default touch for an index out of range.
    static Touch GetTouch(int index);

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();

    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    static bool GetButtonUp(const std::string& name);
    // 0 for an axis never set.
    static float GetAxis(const std::string& name);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // Injection. Touches set once are seen for one frame as given; a later frame without new
    // touches sees Began and Moved ones as Stationary and no longer sees Ended or Canceled ones.
    static void SetTouches(std::vector<Touch> touches);
    static void SetMouse(Vector2 position, bool button0Down);
    static void SetMouseButton(int button, bool down);
    static void SetButton(const std::string& name, bool down);
    static void SetAxis(const std::string& name, float value);
    static void SetKey(KeyCode key, bool down);

    // The snapshot the Input phase takes; public so that a host without the engine's frame can
    // drive it.
    static void Snapshot();
    // Forgets every input (the engine does this on reset).
    static void Clear();
};

}  // namespace engine
