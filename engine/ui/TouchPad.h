#pragma once
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

// A look area. Dragging a finger over it raises onMove with the movement of that frame in canvas
// units, each axis times its speed; lifting the finger raises onMoveEnd.
class TouchPad : public PointerHandler {
public:
    float horizontalSpeed = 1.0f;
    float verticalSpeed = 1.0f;
    Event<Vector2> onMove;
    Event<> onMoveEnd;

    bool isHeld() const { return mHeld; }

    int handledEvents() const override { return kDown | kUp | kDrag; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnDisable() override;

private:
    bool mHeld = false;
};

}  // namespace engine
