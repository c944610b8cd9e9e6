/*
 * Passes on drags between press and lift, scaled from pixels to canvas units; disabling ends a
 * hold by the same path as a lift, so onMoveEnd is raised either way.
 */
#include "engine/ui/TouchPad.h"

#include "engine/ui/Canvas.h"

namespace engine {

void TouchPad::OnPointerDown(const PointerEventData&) {
    mHeld = true;
}

void TouchPad::OnDrag(const PointerEventData& e) {
    if (!mHeld) return;
    Vector2 d = e.delta / Canvas::ScaleFactor();
    onMove.Invoke({d.x * horizontalSpeed, d.y * verticalSpeed});
}

void TouchPad::OnPointerUp(const PointerEventData&) {
    if (!mHeld) return;
    mHeld = false;
    onMoveEnd.Invoke();
}

void TouchPad::OnDisable() {
    PointerEventData none;
    OnPointerUp(none);
}

}  // namespace engine
