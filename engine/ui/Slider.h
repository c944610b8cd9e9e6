#pragma once
#include "engine/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A value between minValue and maxValue, set by code or by pressing and dragging along its
// rectangle from left (min) to right (max). onValueChanged is raised when the value changes.
class Slider : public Selectable {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float value() const { return mValue; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    int handledEvents() const override { return kDown | kDrag; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

private:
    float Clamp(float v) const;
    void FollowPointer(const PointerEventData& e);

    float mValue = 0.0f;
};

}  // namespace engine
