#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Small helpers for authoring interface objects in scene and template builders. Positions and
// sizes are canvas units of the 1136 x 640 reference; anchors are fractions of the parent.
namespace content::ui {

struct Place {
    engine::Vector2 anchor{0.5f, 0.5f};  // anchor and pivot alike
    engine::Vector2 position{0.0f, 0.0f};
    engine::Vector2 size{100.0f, 100.0f};
};

// A whole-screen root canvas.
engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder);
// An empty rectangle under parent.
engine::GameObject* MakeNode(engine::GameObject* parent, const std::string& name, const Place& place);
// A rectangle that fills its parent.
engine::GameObject* MakeStretched(engine::GameObject* parent, const std::string& name);
engine::Image* MakeImage(engine::GameObject* parent, const std::string& name, const Place& place,
                         const engine::Color& color);
// A filled image (horizontal bar) over a darker background; returns the fill.
engine::Image* MakeBar(engine::GameObject* parent, const std::string& name, const Place& place,
                       const engine::Color& color, float fill);
engine::Text* MakeLabel(engine::GameObject* parent, const std::string& name, const Place& place,
                        const std::string& text, int fontSize, const engine::Color& color);
// A button: a coloured image with a centred label.
engine::Button* MakeButton(engine::GameObject* parent, const std::string& name, const Place& place,
                           const std::string& label, const engine::Color& color);

// A label or button whose text is language text `textId`, shown once the object is enabled.
engine::Text* MakeTextLabel(engine::GameObject* parent, const std::string& name, const Place& place,
                            int textId, int fontSize, const engine::Color& color);
engine::Button* MakeTextButton(engine::GameObject* parent, const std::string& name, const Place& place,
                               int textId, const engine::Color& color);

}  // namespace content::ui
