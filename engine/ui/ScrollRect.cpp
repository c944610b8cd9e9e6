/*
 * Turns a normalised scroll position into the content's anchoredPosition, and drags back into
 * normalised steps. Setters and drags both pass through SetNormalizedPosition, which clamps, moves
 * the content and then tells the listeners.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Vector2 ScrollRect::HiddenSize() const {
    auto* view = GetComponent<RectTransform>();
    if (!content || !view) return {0, 0};
    Vector2 hidden = content->rectSize() - view->rectSize();
    return {std::max(hidden.x, 0.0f), std::max(hidden.y, 0.0f)};
}

void ScrollRect::SetNormalizedPosition(const Vector2& p) {
    Vector2 next{horizontal ? Math::Clamp01(p.x) : mNormalized.x,
                 vertical ? Math::Clamp01(p.y) : mNormalized.y};
    bool changed = next != mNormalized;
    mNormalized = next;
    // Runs even for an unchanged position, so a resized content or view is placed again without an
    // event.
    Apply();
    if (changed) onValueChanged.Invoke(mNormalized);
}

void ScrollRect::Apply() {
    if (!content) return;
    Vector2 hidden = HiddenSize();
    // With 300 units hidden vertically, y 1 gives an offset of 0 and y 0 gives 300.
    content->anchoredPosition = {-mNormalized.x * hidden.x, (1.0f - mNormalized.y) * hidden.y};
}

// Dragging the content follows the finger.
void ScrollRect::OnDrag(const PointerEventData& e) {
    Vector2 hidden = HiddenSize();
    Vector2 delta = e.delta / Canvas::ScaleFactor();
    Vector2 p = mNormalized;
    // An axis with nothing hidden would divide by zero.
    if (hidden.x > 0.0f) p.x -= delta.x / hidden.x;
    if (hidden.y > 0.0f) p.y -= delta.y / hidden.y;
    SetNormalizedPosition(p);
}

}  // namespace engine
