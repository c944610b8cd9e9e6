#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

// The rectangle of an interface object inside its parent's, in canvas units (the reference
// resolution). Anchors are fractions of the parent rectangle; the pivot is a fraction of this one.
// Sibling order (drawing order: later on top) is the Transform's.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0.0f, 0.0f};
    Vector2 sizeDelta{100.0f, 100.0f};

    // This rectangle in canvas units, from the bottom left of the root canvas.
    Rect CanvasRect() const;
    // This rectangle in screen pixels from the bottom left.
    Rect ScreenRect() const;
    // The size of this rectangle in canvas units.
    Vector2 rectSize() const { return CanvasRect().size(); }

    void SetSiblingIndex(int index);
    int GetSiblingIndex() const;

private:
    Rect ParentRect() const;
};

}  // namespace engine
