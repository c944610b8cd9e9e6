#include "engine/ui/TouchJoystick.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void TouchJoystick::Follow(const Vector2& screenPosition) {
    auto* rt = GetComponent<RectTransform>();
    Vector2 centre = rt ? rt->ScreenRect().center() : screenPosition;
    float r = radius * Canvas::ScaleFactor();
    Vector2 v = r > 0.0f ? (screenPosition - centre) / r : Vector2(0.0f);
    float len = Math::Magnitude(v);
    mValue = len > 1.0f ? v / len : v;
}

void TouchJoystick::OnPointerDown(const PointerEventData& e) {
    mHeld = true;
    Follow(e.position);
    onMoveStart.Invoke();
}

void TouchJoystick::OnDrag(const PointerEventData& e) {
    if (mHeld) Follow(e.position);
}

void TouchJoystick::OnPointerUp(const PointerEventData&) {
    Release();
}

void TouchJoystick::Update() {
    if (mHeld) onMove.Invoke(mValue);
}

void TouchJoystick::Release() {
    if (!mHeld) return;
    mHeld = false;
    mValue = Vector2(0.0f);
    onMoveEnd.Invoke();
}

void TouchJoystick::OnDisable() {
    Release();
    onUnshow.Invoke();
}

}  // namespace engine
