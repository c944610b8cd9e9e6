/*
 * Separates input as it arrives from input as a frame sees it. Setters record raw button states
 * and pending touches; Snapshot, run by a hook in the Input phase, turns them into the current and
 * previous states from which the getters derive down and up edges. Mouse position and axes bypass
 * the snapshot and can be read as soon as they are set. Getters and setters reach the state
 * through Hooked, so first use installs the engine hooks.
 */
#include "engine/Input.h"

#include <array>
#include <map>
#include <optional>

#include "engine/Engine.h"

namespace engine {

namespace {

// One pressable thing. A press and release between two snapshots still shows as one frame down.
struct Pressable {
    bool raw = false;
    // Latches a press until the next snapshot. Set(true) then Set(false) in between leaves raw
    // false but this true, so that snapshot gives Down and the one after it gives Up.
    bool pressedSinceSnapshot = false;
    bool current = false;
    bool previous = false;

    void Set(bool down) {
        // Only a change from up to down latches. Otherwise a repeated Set(true) on a held key,
        // followed by a release before the snapshot, would stretch the press by a frame.
        if (down && !raw) pressedSinceSnapshot = true;
        raw = down;
    }
    void Snapshot() {
        // Must be copied before current is overwritten, or no edge would ever show.
        previous = current;
        current = raw || pressedSinceSnapshot;
        pressedSinceSnapshot = false;
    }
    bool Down() const { return current && !previous; }
    bool Up() const { return !current && previous; }
};

constexpr int kMouseButtons = 3;

struct State {
    // Empty optional means nothing new arrived and the old touches age; an injected empty list
    // instead removes them all at the next snapshot.
    std::optional<std::vector<Touch>> injectedTouches;
    std::vector<Touch> touches;
    std::array<Pressable, kMouseButtons> mouse;
    Vector2 mousePosition{0, 0};
    std::map<std::string, Pressable> buttons;
    std::map<std::string, float> axes;
    std::array<Pressable, static_cast<size_t>(KeyCode::Count)> keys;
};

State& S() {
    static State state;
    return state;
}

void EnsureHooks() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    Engine::Instance().AddHook(Engine::Phase::Input, [] { Input::Snapshot(); });
    Engine::Instance().AddHook(Engine::Phase::Shutdown, [] { Input::Clear(); });
}

State& Hooked() {
    EnsureHooks();
    return S();
}

Pressable* MouseButton(int button) {
    // Null for a button out of range makes the getters answer false and the setter do nothing.
    if (button < 0 || button >= kMouseButtons) return nullptr;
    return &Hooked().mouse[static_cast<size_t>(button)];
}

Pressable* Key(KeyCode key) {
    auto i = static_cast<size_t>(key);
    if (key == KeyCode::None || i >= static_cast<size_t>(KeyCode::Count)) return nullptr;
    return &Hooked().keys[i];
}

// Uses find so that asking about an unknown name does not create an entry; SetButton creates it.
const Pressable* Button(const std::string& name) {
    auto& buttons = Hooked().buttons;
    auto it = buttons.find(name);
    return it == buttons.end() ? nullptr : &it->second;
}

// Carries touches into a frame that got no new ones: a list of Began and Ended becomes a single
// Stationary touch with no movement.
void AgeTouches(std::vector<Touch>& touches) {
    std::vector<Touch> kept;
    for (auto t : touches) {
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
        kept.push_back(t);
    }
    touches = std::move(kept);
}

}  // namespace

void Input::Snapshot() {
    State& s = S();
    if (s.injectedTouches) {
        s.touches = std::move(*s.injectedTouches);
        // A moved-from optional still holds a value, so without the reset the next snapshot would
        // take the emptied list again and never age the touches.
        s.injectedTouches.reset();
    } else {
        AgeTouches(s.touches);
    }
    for (auto& m : s.mouse) m.Snapshot();
    for (auto& [name, b] : s.buttons) b.Snapshot();
    for (auto& k : s.keys) k.Snapshot();
}

void Input::Clear() {
    S() = State{};
}

int Input::touchCount() {
    return static_cast<int>(Hooked().touches.size());
}

Touch Input::GetTouch(int index) {
    auto& touches = Hooked().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) return Touch{};
    return touches[static_cast<size_t>(index)];
}

bool Input::GetMouseButton(int button) {
    auto* m = MouseButton(button);
    return m && m->current;
}
bool Input::GetMouseButtonDown(int button) {
    auto* m = MouseButton(button);
    return m && m->Down();
}
bool Input::GetMouseButtonUp(int button) {
    auto* m = MouseButton(button);
    return m && m->Up();
}
Vector3 Input::mousePosition() {
    auto p = Hooked().mousePosition;
    return {p.x, p.y, 0.0f};
}

bool Input::GetButton(const std::string& name) {
    auto* b = Button(name);
    return b && b->current;
}
bool Input::GetButtonDown(const std::string& name) {
    auto* b = Button(name);
    return b && b->Down();
}
bool Input::GetButtonUp(const std::string& name) {
    auto* b = Button(name);
    return b && b->Up();
}
float Input::GetAxis(const std::string& name) {
    auto& axes = Hooked().axes;
    auto it = axes.find(name);
    return it == axes.end() ? 0.0f : it->second;
}

bool Input::GetKey(KeyCode key) {
    auto* k = Key(key);
    return k && k->current;
}
bool Input::GetKeyDown(KeyCode key) {
    auto* k = Key(key);
    return k && k->Down();
}
bool Input::GetKeyUp(KeyCode key) {
    auto* k = Key(key);
    return k && k->Up();
}

void Input::SetTouches(std::vector<Touch> touches) {
    // A second call before the snapshot replaces the first list; the two are not merged.
    Hooked().injectedTouches = std::move(touches);
}

void Input::SetMouse(Vector2 position, bool button0Down) {
    Hooked().mousePosition = position;
    SetMouseButton(0, button0Down);
}

void Input::SetMouseButton(int button, bool down) {
    if (auto* m = MouseButton(button)) m->Set(down);
}

void Input::SetButton(const std::string& name, bool down) {
    Hooked().buttons[name].Set(down);
}

void Input::SetAxis(const std::string& name, float value) {
    // Stays in force until set again or cleared, since no snapshot resets it.
    Hooked().axes[name] = value;
}

void Input::SetKey(KeyCode key, bool down) {
    if (auto* k = Key(key)) k->Set(down);
}

}  // namespace engine
