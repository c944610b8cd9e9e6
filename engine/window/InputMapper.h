#pragma once
#include <SDL_events.h>

#include <map>
#include <vector>

#include "engine/Input.h"

namespace engine {

// Turns the window's events into the engine's input. The left mouse button and each finger are
// touches (the mouse is finger 0) and the pointer; the arrow keys push the on-screen stick and the
// "Horizontal" and "Vertical" axes; Space is "Jump", R "Reload", Escape "Cancel"; every mapped key
// is also a key. While an input field has the focus, typing goes to it and no key reaches the
// game. Call BeginFrame once a frame before the events, EndFrame after them.
class InputMapper {
public:
    void BeginFrame();
    void Handle(const SDL_Event& event);
    void EndFrame();

    // The engine key for an SDL key, None when it has none.
    static KeyCode KeyFor(SDL_Keycode key);
    // The engine's pixels (from the bottom left) for a point in window pixels (from the top left).
    static Vector2 ToScreen(float x, float y);

private:
    void TouchEvent(int fingerId, Vector2 position, TouchPhase phase);
    void Key(SDL_Keycode key, bool down);
    void UpdateStick();

    std::map<int, Touch> mTouches;     // fingers down, by id
    std::vector<Touch> mFrameTouches;  // what this frame reports
    std::vector<Touch> mDeferredEnds;  // ended in the frame they began: reported next frame
    bool mTouchesChanged = false;
    bool mLeft = false, mRight = false, mUp = false, mDown = false;
};

}  // namespace engine
