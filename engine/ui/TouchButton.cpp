#include "engine/ui/TouchButton.h"

namespace engine {

void TouchButton::OnPointerDown(const PointerEventData&) {
    mPressed = true;
    onDown.Invoke();
}

void TouchButton::OnPointerUp(const PointerEventData&) {
    if (!mPressed) return;
    mPressed = false;
    onUp.Invoke();
}

// A hidden button never hears its finger lift.
void TouchButton::OnDisable() {
    OnPointerUp(PointerEventData{});
}

}  // namespace engine
