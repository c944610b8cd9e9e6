/*
 * Keeps a list of living canvases and works out from it what is shown and what lies under a screen
 * point. RootCanvases filters and sorts that list, Graphics collects one canvas's shown graphics,
 * and Raycast narrows those to the ones hit.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

std::vector<Canvas*>& Canvases() {
    static std::vector<Canvas*> all;
    return all;
}

uint64_t NextOrder() {
    static uint64_t next = 0;
    return ++next;
}

}  // namespace

Canvas::Canvas() : mOrder(NextOrder()) {
    EventSystem::EnsureHooks();
    Canvases().push_back(this);
}

Canvas::~Canvas() {
    auto& all = Canvases();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

float Canvas::ScaleFactor() {
    // A 2272 by 640 screen has ratios 2 and 1, so the factor is the square root of 2, about 1.41.
    float wr = static_cast<float>(Screen::width()) / kReferenceWidth;
    float hr = static_cast<float>(Screen::height()) / kReferenceHeight;
    return std::sqrt(wr * hr);
}

Rect Canvas::RootRect() {
    float s = ScaleFactor();
    return {0.0f, 0.0f, Screen::width() / s, Screen::height() / s};
}

bool Canvas::isRootCanvas() const {
    // The search starts at the parent so that this canvas cannot find itself.
    Transform* parent = transform()->parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : Canvases())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    // On equal sortingOrder the canvas created later comes first.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder > b->sortingOrder;
        return a->mOrder > b->mOrder;
    });
    return out;
}

std::vector<Graphic*> Canvas::Graphics() const {
    std::vector<Graphic*> out;
    if (!isActiveAndEnabled()) return out;
    for (Graphic* g : GetComponentsInChildren<Graphic>())
        if (g->isActiveAndEnabled()) {
            // A graphic under a nested canvas that is switched off is left out, even if the
            // graphic itself is enabled.
            Canvas* owner = g->GetComponentInParent<Canvas>();
            if (owner && owner->isActiveAndEnabled()) out.push_back(g);
        }
    return out;
}

std::vector<Graphic*> Canvas::Raycast(const Vector2& screenPoint) const {
    std::vector<Graphic*> hits;
    for (Graphic* g : Graphics()) {
        if (!g->raycastTarget) continue;
        auto* rt = g->GetComponent<RectTransform>();
        if (rt && rt->ScreenRect().Contains(screenPoint)) hits.push_back(g);
    }
    // Graphics come in drawing order, so the last one hit is on top.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

}  // namespace engine
