#pragma once
#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {

// Lays its active children out in cells, row by row from the top left, in sibling order.
class GridLayoutGroup : public Behaviour {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f, 0.0f};
    float paddingLeft = 0.0f;
    float paddingTop = 0.0f;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    GridLayoutGroup();
    ~GridLayoutGroup() override;

    // Columns used for the current rectangle and children.
    int ColumnCount() const;
    void SetLayout();
    // Lays out every active grid; the engine does it before input and before drawing.
    static void LayoutAll();
};

}  // namespace engine
