#pragma once
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class RectTransform;

// A view onto a larger content rectangle (anchored and pivoted at its top left). The normalised
// position runs 0..1 on each axis: x 0 shows the left edge, y 1 the top.
class ScrollRect : public PointerHandler {
public:
    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;
    Event<Vector2> onValueChanged;

    Vector2 normalizedPosition() const { return mNormalized; }
    void SetNormalizedPosition(const Vector2& p);
    float horizontalNormalizedPosition() const { return mNormalized.x; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, mNormalized.y}); }
    float verticalNormalizedPosition() const { return mNormalized.y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({mNormalized.x, y}); }

    int handledEvents() const override { return kDrag; }
    void OnDrag(const PointerEventData& e) override;

private:
    Vector2 HiddenSize() const;
    void Apply();

    Vector2 mNormalized{0.0f, 1.0f};
};

}  // namespace engine
