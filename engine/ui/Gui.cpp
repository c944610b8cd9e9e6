/*
 * Records each immediate-mode call in one list, in call order, for drawing and for tests to read.
 * Button also answers at once, by checking its rectangle against the presses EventSystem has
 * collected. The record is emptied at the Render phase and at shutdown, so between passes it still
 * holds the last one.
 */
#include "engine/ui/Gui.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Screen.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {

std::vector<Gui::Call>& Recorded() {
    static std::vector<Gui::Call> calls;
    return calls;
}

// A new pass starts with an empty record.
const bool kHooked = [] {
    EventSystem::EnsureHooks();
    Engine::Instance().AddHook(Engine::Phase::Render, [] { Recorded().clear(); });
    Engine::Instance().AddHook(Engine::Phase::Shutdown, [] { Recorded().clear(); });
    return true;
}();

void Record(Gui::Kind kind, const Rect& rect, const std::string& text, std::shared_ptr<Texture2D> texture,
            TextAnchor alignment = TextAnchor::UpperLeft) {
    // Call order is kept, so later entries can be drawn over earlier ones.
    Recorded().push_back({kind, rect, text, std::move(texture), alignment});
}

}  // namespace

void Gui::DrawTexture(const Rect& rect, std::shared_ptr<Texture2D> texture) {
    Record(Kind::DrawTexture, rect, "", std::move(texture));
}

void Gui::Label(const Rect& rect, const std::string& text, TextAnchor alignment) {
    Record(Kind::Label, rect, text, nullptr, alignment);
}

void Gui::Box(const Rect& rect, const std::string& text) {
    Record(Kind::Box, rect, text, nullptr);
}

bool Gui::Button(const Rect& rect, const std::string& text) {
    Record(Kind::Button, rect, text, nullptr);
    const float height = static_cast<float>(Screen::height());
    // Presses count y from the bottom and rectangles from the top: on a screen 640 high, a press
    // at y 600 is tested at 40.
    for (const Vector2& p : EventSystem::PressesThisFrame())
        if (rect.Contains({p.x, height - p.y})) return true;
    return false;
}

const std::vector<Gui::Call>& Gui::Calls() {
    return Recorded();
}

int Gui::Count(Kind kind) {
    const auto& calls = Recorded();
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [kind](auto& c) { return c.kind == kind; }));
}

}  // namespace engine
