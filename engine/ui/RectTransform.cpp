/*
 * Finds where an interface rectangle lies by climbing to the nearest ancestor that has one, and so
 * on up until Canvas::RootRect ends the climb. Nothing is cached, so each query repeats the work
 * and sees the current anchors.
 */
#include "engine/ui/RectTransform.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

// An object without a rectangle passes its parent's through.
Rect RectTransform::ParentRect() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* rt = t->GetComponent<RectTransform>()) return rt->CanvasRect();
    return Canvas::RootRect();
}

Rect RectTransform::CanvasRect() const {
    if (auto* canvas = gameObject()->GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
        return Canvas::RootRect();
    Rect p = ParentRect();
    Vector2 aMin = p.min() + anchorMin * p.size();
    Vector2 aMax = p.min() + anchorMax * p.size();
    // Where the anchors coincide, sizeDelta is the whole size; where they are apart it is added to
    // the span between them. In a parent 800 wide at x 0, the default fields give 350 to 450.
    Vector2 size = (aMax - aMin) + sizeDelta;
    Vector2 pivotPos = aMin + (aMax - aMin) * pivot + anchoredPosition;
    Vector2 min = pivotPos - size * pivot;
    return {min.x, min.y, size.x, size.y};
}

Rect RectTransform::ScreenRect() const {
    Rect r = CanvasRect();
    float s = Canvas::ScaleFactor();
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

void RectTransform::SetSiblingIndex(int index) {
    transform()->SetSiblingIndex(index);
}
int RectTransform::GetSiblingIndex() const {
    return transform()->GetSiblingIndex();
}

}  // namespace engine
