#pragma once
#include <vector>

#include "engine/Math.h"

namespace engine {

class Canvas;
class Graphic;

// Routes pointers to the interface. Each frame's input phase feeds it the touches (or, without
// touches, the mouse); tests may call the entry points directly. A press goes to the topmost
// active graphic under it (canvases by sorting order, then hierarchy order), and from there to the
// nearest handler above; a graphic on top blocks whatever lies beneath, even when its own control
// is not interactable. Positions are screen pixels from the bottom left.
class EventSystem {
public:
    static void PointerDown(int pointerId, const Vector2& position);
    static void PointerMove(int pointerId, const Vector2& position);
    static void PointerUp(int pointerId, const Vector2& position);
    // A press and release at one point.
    static void Click(const Vector2& position, int pointerId = -1);

    // Raycast-target graphics under a point, topmost first, through every canvas or one.
    static std::vector<Graphic*> RaycastAll(const Vector2& position);
    static bool IsPointerOverUI(const Vector2& position);
    static bool IsPointerOverUI(const Canvas& canvas, const Vector2& position);
    // At the current pointer (the first touch, else the mouse).
    static bool IsPointerOverGameObject();

    // Where pointers went down since the last OnGUI pass.
    static const std::vector<Vector2>& PressesThisFrame();

    // Installs the frame hooks; safe to call any number of times.
    static void EnsureHooks();
};

}  // namespace engine
