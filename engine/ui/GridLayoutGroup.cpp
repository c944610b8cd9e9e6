/*
 * Places the active children of each grid at fixed steps from its top left corner. Living grids
 * are kept in a list, and LayoutAll runs SetLayout on the enabled ones, which asks ColumnCount for
 * the width of a row. The first grid built adds the Render hook.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

std::vector<GridLayoutGroup*>& Grids() {
    static std::vector<GridLayoutGroup*> all;
    return all;
}

std::vector<RectTransform*> Cells(const GridLayoutGroup& grid) {
    std::vector<RectTransform*> out;
    Transform* t = grid.transform();
    for (int i = 0; i < t->childCount(); ++i) {
        GameObject* child = t->GetChild(i)->gameObject();
        // Inactive children take no cell, so later siblings move up.
        if (!child->activeSelf()) continue;
        if (auto* rt = child->GetComponent<RectTransform>()) out.push_back(rt);
    }
    return out;
}

void EnsureHooks() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    Engine::Instance().AddHook(Engine::Phase::Render, [] { GridLayoutGroup::LayoutAll(); });
}

}  // namespace

GridLayoutGroup::GridLayoutGroup() {
    EnsureHooks();
    Grids().push_back(this);
}

GridLayoutGroup::~GridLayoutGroup() {
    auto& all = Grids();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

int GridLayoutGroup::ColumnCount() const {
    int n = static_cast<int>(Cells(*this).size());
    switch (constraint) {
        case Constraint::FixedColumnCount:
            // Held to at least 1, as SetLayout divides by the result.
            return std::max(constraintCount, 1);
        case Constraint::FixedRowCount: {
            int rows = std::max(constraintCount, 1);
            // Rounds up: 7 cells in 3 rows give (7 + 2) / 3 = 3 columns.
            return std::max((n + rows - 1) / rows, 1);
        }
        case Constraint::Flexible:
            break;
    }
    auto* rt = GetComponent<RectTransform>();
    float width = rt ? rt->rectSize().x - paddingLeft : cellSize.x;
    // The last column needs no gap after it, hence the added spacing: width 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The small extra keeps a float result just under 3 from
    // dropping to 2.
    int fit = static_cast<int>(std::floor((width + spacing.x) / (cellSize.x + spacing.x) + 1e-4f));
    return std::max(fit, 1);
}

void GridLayoutGroup::SetLayout() {
    int columns = ColumnCount();
    int index = 0;
    for (RectTransform* cell : Cells(*this)) {
        int col = index % columns, row = index / columns;
        // Anchors and pivot at the top left make the position an offset from that corner, with y
        // negative downwards.
        cell->anchorMin = cell->anchorMax = {0.0f, 1.0f};
        cell->pivot = {0.0f, 1.0f};
        cell->sizeDelta = cellSize;
        // With 3 columns, cells of 100, gaps of 10 and no padding, index 4 is column 1, row 1, at
        // (110, -110).
        cell->anchoredPosition = {paddingLeft + col * (cellSize.x + spacing.x),
                                  -(paddingTop + row * (cellSize.y + spacing.y))};
        ++index;
    }
}

void GridLayoutGroup::LayoutAll() {
    // Works on a copy held by Refs, so grids that come or go during layout do not upset the loop.
    std::vector<Ref<GridLayoutGroup>> grids(Grids().begin(), Grids().end());
    for (auto& g : grids)
        if (g && g->isActiveAndEnabled()) g->SetLayout();
}

}  // namespace engine
