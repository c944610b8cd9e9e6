#pragma once
#include "engine/GameObject.h"
#include "engine/Ref.h"

// The cells of a screen's grid, rebuilt whenever the screen shows other items.
class GridCells {
public:
    // Removes every child at once: a rebuilt grid must not count or lay out the cells it replaces,
    // which a destroy at the end of the frame would leave in place until then.
    static void Clear(const engine::Ref<engine::GameObject>& holder);
};
