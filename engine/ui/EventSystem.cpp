/*
 * Turns touches or the mouse into press, drag, release and click calls on interface handlers. The
 * Input phase lays out the grids, then feeds PointerDown, PointerMove and PointerUp, which keep
 * one state per pointer id between frames. PointerDown picks the press and drag targets by
 * raycast, and later events go to those targets wherever the pointer has moved. The positions of
 * presses are also kept until GuiEnd for the immediate-mode interface.
 */
#include "engine/ui/EventSystem.h"

#include <map>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/TouchInput.h"

namespace engine {

namespace {

// How far, in screen pixels, a pointer moves a scroll view or pad before its release is no longer
// a tap: a scrolled list's cell moves along under the finger and would take the release as a tap.
constexpr float kDragThreshold = 10.0f;

// What one held pointer remembers from press to release. The targets are Refs because their
// objects may be destroyed while the pointer is down.
struct PointerState {
    Vector2 position{0.0f};
    Vector2 pressPosition{0.0f};
    Ref<GameObject> press;
    Ref<GameObject> drag;
    bool dragging = false;
    bool draggedFar = false;
};

struct State {
    std::map<int, PointerState> pointers;
    std::vector<Vector2> presses;
    bool mouseDown = false;
};

State& S() {
    static State state;
    return state;
}

// The handlers of one kind on one object: a button and a component of the game beside it both
// hear the press.
std::vector<Ref<PointerHandler>> HandlersOn(GameObject* go, int kind) {
    // Refs let Send notice a handler that an earlier one in the same list has destroyed.
    std::vector<Ref<PointerHandler>> out;
    if (!go) return out;
    for (auto* h : go->GetComponents<PointerHandler>())
        if (h->isActiveAndEnabled() && (h->handledEvents() & kind)) out.emplace_back(h);
    return out;
}

// The nearest object at or above `go` with a handler of `kind`.
GameObject* HandlerObjectAbove(GameObject* go, int kind) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (!HandlersOn(t->gameObject(), kind).empty()) return t->gameObject();
    return nullptr;
}

// Calls `fn` on each matching handler, checking again just before the call, since an earlier
// handler may have disabled or destroyed a later one.
template <typename Fn>
void Send(GameObject* go, int kind, Fn fn) {
    for (auto& h : HandlersOn(go, kind))
        if (h && h->isActiveAndEnabled()) fn(*h);
}

GameObject* TopmostAt(const Vector2& position) {
    auto hits = EventSystem::RaycastAll(position);
    return hits.empty() ? nullptr : hits.front()->gameObject();
}

PointerEventData Data(int id, const PointerState& p, const Vector2& delta) {
    return {id, p.position, delta, p.pressPosition};
}

void FeedTouches() {
    for (int i = 0; i < Input::touchCount(); ++i) {
        Touch t = Input::GetTouch(i);
        switch (t.phase) {
            case TouchPhase::Began:
                EventSystem::PointerDown(t.fingerId, t.position);
                break;
            // A stationary finger is passed on too; PointerMove drops it for its zero delta.
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                EventSystem::PointerMove(t.fingerId, t.position);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                EventSystem::PointerUp(t.fingerId, t.position);
                break;
        }
    }
}

void FeedMouse() {
    Vector2 pos(Input::mousePosition());
    if (Input::GetMouseButtonDown(0))
        EventSystem::PointerDown(-1, pos);
    else if (Input::GetMouseButton(0))
        EventSystem::PointerMove(-1, pos);
    // This is not an else branch, so a press and release within one frame still give both events.
    if (Input::GetMouseButtonUp(0)) EventSystem::PointerUp(-1, pos);
}

void OnInputPhase() {
    // Cells must be in place before the raycasts below, or a press could land on last frame's
    // layout.
    GridLayoutGroup::LayoutAll();
    if (Input::touchCount() > 0)
        FeedTouches();
    else
        FeedMouse();
}

}  // namespace

void EventSystem::EnsureHooks() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    Input::touchCount();  // the input snapshot's hook must run before ours
    Engine::Instance().AddHook(Engine::Phase::Input, OnInputPhase);
    // Presses outlive the Input phase so that OnGUI code can read them, and are dropped here so
    // that one press does not count in the next pass.
    Engine::Instance().AddHook(Engine::Phase::GuiEnd, [] { S().presses.clear(); });
    Engine::Instance().AddHook(Engine::Phase::Shutdown, [] {
        S() = State{};
        TouchInput::uiCompatibility = false;
    });
}

namespace {
const bool kHooked = (EventSystem::EnsureHooks(), true);
}  // namespace

void EventSystem::PointerDown(int pointerId, const Vector2& position) {
    auto& s = S();
    // Recorded before the raycast, so presses that hit no graphic are listed as well.
    s.presses.push_back(position);
    PointerState& p = s.pointers[pointerId];
    // A second press with the same id starts afresh, with no drag left from the first.
    p = PointerState{};
    p.position = p.pressPosition = position;
    GameObject* hit = TopmostAt(position);
    // Press and drag targets are found separately: a press on a button inside a scroll view can
    // click the button or drag the view.
    p.press = HandlerObjectAbove(hit, PointerHandler::kDown | PointerHandler::kClick);
    p.drag = HandlerObjectAbove(hit, PointerHandler::kDrag);
    PointerEventData e = Data(pointerId, p, {0, 0});
    Send(p.press.get(), PointerHandler::kDown, [&](PointerHandler& h) { h.OnPointerDown(e); });
}

void EventSystem::PointerMove(int pointerId, const Vector2& position) {
    auto it = S().pointers.find(pointerId);
    // A move without an earlier press is ignored, so hovering sends nothing.
    if (it == S().pointers.end()) return;
    PointerState& p = it->second;
    Vector2 delta = position - p.position;
    p.position = position;
    if (delta == Vector2(0.0f) || !p.drag) return;
    PointerEventData e = Data(pointerId, p, delta);
    // A handler may release the pointer and so erase `p` from the map; from OnBeginDrag on, only
    // this copy and `e` are used.
    Ref<GameObject> drag = p.drag;
    if (HandlersOn(drag.get(), PointerHandler::kDrag).empty()) return;
    // A move from (100, 100) to (106, 108) is exactly 10 pixels and still a tap. Once set, the
    // flag stays, even if the pointer returns to its start.
    if (Math::Magnitude(position - p.pressPosition) > kDragThreshold) p.draggedFar = true;
    if (!p.dragging) {
        p.dragging = true;
        Send(drag.get(), PointerHandler::kDrag, [&](PointerHandler& h) { h.OnBeginDrag(e); });
    }
    Send(drag.get(), PointerHandler::kDrag, [&](PointerHandler& h) { h.OnDrag(e); });
}

void EventSystem::PointerUp(int pointerId, const Vector2& position) {
    auto it = S().pointers.find(pointerId);
    if (it == S().pointers.end()) return;
    // The state is copied and erased before any handler runs, so a handler can start a new press
    // with the same id.
    PointerState p = it->second;
    S().pointers.erase(it);
    Vector2 delta = position - p.position;
    p.position = position;
    PointerEventData e = Data(pointerId, p, delta);
    if (p.press) {
        Send(p.press.get(), PointerHandler::kUp, [&](PointerHandler& h) { h.OnPointerUp(e); });
        // The raycast comes after OnPointerUp, so it sees any change that handler made to the
        // interface.
        GameObject* under =
            HandlerObjectAbove(TopmostAt(position), PointerHandler::kDown | PointerHandler::kClick);
        // A click needs the release over the same handler object as the press, and that object
        // must have survived OnPointerUp. A short drag still clicks.
        if (p.press && under == p.press.get() && !(p.dragging && p.draggedFar))
            Send(under, PointerHandler::kClick, [&](PointerHandler& h) { h.OnPointerClick(e); });
    }
    // The end of a drag follows the click, and is sent only if OnBeginDrag was due.
    if (p.dragging && p.drag)
        Send(p.drag.get(), PointerHandler::kDrag, [&](PointerHandler& h) { h.OnEndDrag(e); });
}

void EventSystem::Click(const Vector2& position, int pointerId) {
    PointerDown(pointerId, position);
    PointerUp(pointerId, position);
}

std::vector<Graphic*> EventSystem::RaycastAll(const Vector2& position) {
    std::vector<Graphic*> out;
    // Roots come topmost first, as do the hits within each, so appending keeps the whole list in
    // that order.
    for (Canvas* c : Canvas::RootCanvases()) {
        auto hits = c->Raycast(position);
        out.insert(out.end(), hits.begin(), hits.end());
    }
    return out;
}

bool EventSystem::IsPointerOverUI(const Vector2& position) {
    return !RaycastAll(position).empty();
}

bool EventSystem::IsPointerOverUI(const Canvas& canvas, const Vector2& position) {
    return !canvas.Raycast(position).empty();
}

bool EventSystem::IsPointerOverGameObject() {
    if (Input::touchCount() > 0) return IsPointerOverUI(Input::GetTouch(0).position);
    return IsPointerOverUI(Vector2(Input::mousePosition()));
}

const std::vector<Vector2>& EventSystem::PressesThisFrame() {
    return S().presses;
}

}  // namespace engine
