/*
 * Drives one stick from two inputs, the pointer and a keyboard direction shared by all sticks.
 * mHeld says the stick is in use and mHeldByKeys which input has it; a press takes it from the
 * keys. Update reads the keys first and then raises onMove, and a hold ends in Release.
 */
#include "engine/ui/TouchJoystick.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

Vector2& KeyboardValue() {
    static Vector2 value{0.0f};
    return value;
}

const bool kHooked = [] {
    Engine::Instance().AddHook(Engine::Phase::Shutdown, [] { KeyboardValue() = Vector2(0.0f); });
    return true;
}();

}  // namespace

void TouchJoystick::SetKeyboardValue(const Vector2& value) {
    KeyboardValue() = value;
}

Vector2 TouchJoystick::keyboardValue() {
    return KeyboardValue();
}

void TouchJoystick::Follow(const Vector2& screenPosition) {
    auto* rt = GetComponent<RectTransform>();
    Vector2 centre = rt ? rt->ScreenRect().center() : screenPosition;
    float r = radius * Canvas::ScaleFactor();
    // With radius 80 and scale factor 2, r is 160 pixels: a finger 40 to the right gives 0.25, and
    // one 240 to the right gives 1.5, which is cut to 1.
    Vector2 v = r > 0.0f ? (screenPosition - centre) / r : Vector2(0.0f);
    float len = Math::Magnitude(v);
    mValue = len > 1.0f ? v / len : v;
}

void TouchJoystick::OnPointerDown(const PointerEventData& e) {
    mHeld = true;
    mHeldByKeys = false;
    Follow(e.position);
    onMoveStart.Invoke();
}

void TouchJoystick::OnDrag(const PointerEventData& e) {
    if (mHeld && !mHeldByKeys) Follow(e.position);
}

void TouchJoystick::OnPointerUp(const PointerEventData&) {
    if (!mHeldByKeys) Release();
}

void TouchJoystick::FollowKeyboard() {
    Vector2 keys = KeyboardValue();
    if (mHeld && !mHeldByKeys) return;
    if (keys == Vector2(0.0f)) {
        if (mHeldByKeys) Release();
        return;
    }
    float len = Math::Magnitude(keys);
    mValue = len > 1.0f ? keys / len : keys;
    if (!mHeld) {
        mHeld = mHeldByKeys = true;
        onMoveStart.Invoke();
    }
}

void TouchJoystick::Update() {
    FollowKeyboard();
    if (mHeld) onMove.Invoke(mValue);
}

void TouchJoystick::Release() {
    // OnDisable calls this whether or not the stick is held, and onMoveEnd must not be raised
    // without a hold.
    if (!mHeld) return;
    mHeld = false;
    mHeldByKeys = false;
    mValue = Vector2(0.0f);
    onMoveEnd.Invoke();
}

void TouchJoystick::OnDisable() {
    Release();
    onUnshow.Invoke();
}

}  // namespace engine
