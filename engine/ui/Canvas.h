#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class Graphic;

// The root of an interface laid out at the reference resolution and scaled to the screen by one
// factor, the geometric mean of the width and height ratios. Canvases with a higher sortingOrder
// lie on top; within one, later objects in the hierarchy lie on top.
class Canvas : public Behaviour {
public:
    static constexpr float kReferenceWidth = 1136.0f;
    static constexpr float kReferenceHeight = 640.0f;

    int sortingOrder = 0;

    Canvas();
    ~Canvas() override;

    static float ScaleFactor();
    // The whole screen in canvas units.
    static Rect RootRect();
    float scaleFactor() const { return ScaleFactor(); }

    // No canvas above it.
    bool isRootCanvas() const;
    // Active root canvases, topmost first.
    static std::vector<Canvas*> RootCanvases();

    // The raycast-target graphics of this canvas under a screen point, topmost first.
    std::vector<Graphic*> Raycast(const Vector2& screenPoint) const;
    // Every shown graphic of this canvas, in drawing order.
    std::vector<Graphic*> Graphics() const;

private:
    uint64_t mOrder;
};

}  // namespace engine
