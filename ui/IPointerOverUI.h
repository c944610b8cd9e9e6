#pragma once
#include "engine/Math.h"

namespace engine {
class Canvas;
}

// Whether a screen point lies over an interface element: a helper for HUD code, one per process.
class IPointerOverUI {
public:
    static IPointerOverUI& Instance();

    // Through the given canvas only.
    bool IsPointerOverUIObject(const engine::Canvas& canvas, engine::Vector2 screenPosition) const;
    // At the current pointer, through every canvas.
    bool IsPointerOverUIObject() const;

private:
    IPointerOverUI() = default;
};
