#pragma once
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

// The cells of a screen's grid, rebuilt whenever the screen shows other items.
class GridCells {
public:
    // Removes every child at once: a rebuilt grid must not count or lay out the cells it replaces,
    // which a destroy at the end of the frame would leave in place until then.
    static void Clear(const engine::Ref<engine::GameObject>& holder);
    // A new cell's toggle starts off, without running its handler, in its grid's group.
    static void JoinGroup(engine::Toggle* toggle, engine::ToggleGroup* group);
};
