/*
 * Keeps a value within its limits and maps the pointer onto it: a press or drag becomes a fraction
 * of the width on screen, then a value, and ends in the clamp and change check of SetValue.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::Clamp(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Math::Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    float next = Clamp(v);
    // Compared after clamping, so pushing further past a limit already reached raises no event.
    if (next == mValue) return;
    mValue = next;
    onValueChanged.Invoke(mValue);
}

void Slider::SetValueWithoutNotify(float v) {
    mValue = Clamp(v);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    return Math::InverseLerp(minValue, maxValue, mValue);
}

void Slider::SetNormalizedValue(float t) {
    // Limits in reverse order work too: from 10 down to 0, t 0.25 gives 7.5.
    SetValue(minValue + (maxValue - minValue) * Math::Clamp01(t));
}

void Slider::FollowPointer(const PointerEventData& e) {
    if (!IsInteractable()) return;
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    Rect r = rt->ScreenRect();
    if (r.width <= 0.0f) return;
    SetNormalizedValue((e.position.x - r.x) / r.width);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    FollowPointer(e);
}
void Slider::OnDrag(const PointerEventData& e) {
    FollowPointer(e);
}

}  // namespace engine
