#pragma once
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

// The on-screen stick. A press inside its rectangle takes it; its value is the finger's offset
// from the rectangle's centre over the radius (canvas units), at most length 1. onMove is raised
// with the value every frame while held; onUnshow when the stick is hidden or switched off.
// Besides the pointer, the keyboard can push every shown stick through SetKeyboardValue; a finger
// on the stick wins over the keys.
class TouchJoystick : public PointerHandler {
public:
    // The keys' direction (each axis -1..1); zero lets go. Kept until changed.
    static void SetKeyboardValue(const Vector2& value);
    static Vector2 keyboardValue();

    float radius = 80.0f;
    Event<> onMoveStart;
    Event<Vector2> onMove;
    Event<> onMoveEnd;
    Event<> onUnshow;

    Vector2 value() const { return mValue; }
    bool isHeld() const { return mHeld; }

    int handledEvents() const override { return kDown | kUp | kDrag; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void Update() override;
    void OnDisable() override;

private:
    void Follow(const Vector2& screenPosition);
    void Release();
    void FollowKeyboard();

    Vector2 mValue{0.0f};
    bool mHeld = false;
    bool mHeldByKeys = false;
};

}  // namespace engine
