/*
 * Empties a grid from its last child backwards and prepares the toggles of new cells. Detaching
 * each child is what lowers the count and ends the loop.
 */
#include "inventory/GridCells.h"

#include "engine/Object.h"
#include "engine/Transform.h"

void GridCells::Clear(const engine::Ref<engine::GameObject>& holder) {
    if (!holder) return;
    auto* t = holder->transform();
    while (t->childCount() > 0) {
        auto* child = t->GetChild(t->childCount() - 1);
        child->gameObject()->SetActive(false);
        child->SetParent(nullptr, false);
        engine::Object::Destroy(child->gameObject());
    }
}

void GridCells::JoinGroup(engine::Toggle* toggle, engine::ToggleGroup* group) {
    if (!toggle) return;
    // Switched off before it joins, so the group does not gain a lit toggle.
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetGroup(group);
}
