/*
 * Builds interface objects in layers: Child creates and parents an object, Rect gives it a placed
 * rectangle, and the Make functions add images, texts and buttons on top. Bars and buttons are
 * small trees made from the simpler helpers, and the language variants reuse the plain ones with
 * an empty text. The functions keep no state; what they return belongs to an object already in the
 * hierarchy.
 */
#include "content/UiBuild.h"

#include "data/LocalLanguage.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace content::ui {

namespace {

// Equal minimum and maximum anchors pin the rectangle to one point, so sizeDelta is its actual
// size. With the pivot there too, anchor x 1 and position x -10 leave the right edge 10 units
// inside the parent's.
engine::RectTransform* Rect(engine::GameObject* go, const Place& place) {
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->anchorMin = place.anchor;
    rt->anchorMax = place.anchor;
    rt->pivot = place.anchor;
    rt->anchoredPosition = place.position;
    rt->sizeDelta = place.size;
    return rt;
}

// A null parent is allowed and leaves the object as a root.
engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    auto* go = engine::GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent->transform(), false);
    return go;
}

}  // namespace

engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder) {
    auto* go = engine::GameObject::Create(name);
    go->AddComponent<engine::RectTransform>();
    go->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    return go;
}

engine::GameObject* MakeNode(engine::GameObject* parent, const std::string& name, const Place& place) {
    auto* go = Child(parent, name);
    Rect(go, place);
    return go;
}

engine::GameObject* MakeStretched(engine::GameObject* parent, const std::string& name) {
    auto* go = Child(parent, name);
    auto* rt = go->AddComponent<engine::RectTransform>();
    // The anchors span the whole parent, so a zero sizeDelta means exactly the parent's size.
    rt->anchorMin = {0.0f, 0.0f};
    rt->anchorMax = {1.0f, 1.0f};
    rt->sizeDelta = {0.0f, 0.0f};
    return go;
}

engine::Image* MakeImage(engine::GameObject* parent, const std::string& name, const Place& place,
                         const engine::Color& color) {
    auto* img = MakeNode(parent, name, place)->AddComponent<engine::Image>();
    img->color = color;
    return img;
}

engine::Image* MakeBar(engine::GameObject* parent, const std::string& name, const Place& place,
                       const engine::Color& color, float fill) {
    auto* bg = MakeImage(parent, name, place, {0.1f, 0.1f, 0.1f, 0.6f});
    bg->raycastTarget = false;
    // The result is this child, not the object called name; to move or hide the whole bar, go to
    // its parent.
    auto* img = MakeStretched(bg->gameObject(), "Fill")->AddComponent<engine::Image>();
    img->type = engine::Image::Type::Filled;
    img->color = color;
    img->raycastTarget = false;
    img->SetFillAmount(fill);
    return img;
}

engine::Text* MakeLabel(engine::GameObject* parent, const std::string& name, const Place& place,
                        const std::string& text, int fontSize, const engine::Color& color) {
    auto* label = MakeNode(parent, name, place)->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    // A label must not catch the pointer, or it would cover the image of the button it lies on.
    label->raycastTarget = false;
    return label;
}

engine::Button* MakeButton(engine::GameObject* parent, const std::string& name, const Place& place,
                           const std::string& label, const engine::Color& color) {
    auto* img = MakeImage(parent, name, place, color);
    auto* button = img->gameObject()->AddComponent<engine::Button>();
    MakeLabel(img->gameObject(), "Text", {{0.5f, 0.5f}, {0, 0}, place.size}, label, 20, {1, 1, 1, 1});
    return button;
}

engine::Text* MakeTextLabel(engine::GameObject* parent, const std::string& name, const Place& place,
                            int textId, int fontSize, const engine::Color& color) {
    auto* label = MakeLabel(parent, name, place, "", fontSize, color);
    // The key is set only after AddComponent returns, so LocalLanguage can't use it while being
    // added.
    label->gameObject()->AddComponent<LocalLanguage>()->languagekey = textId;
    return label;
}

engine::Button* MakeTextButton(engine::GameObject* parent, const std::string& name, const Place& place,
                               int textId, const engine::Color& color) {
    auto* button = MakeButton(parent, name, place, "", color);
    // "Text" must match the name MakeButton gives its label.
    button->transform()->Find("Text")->gameObject()->AddComponent<LocalLanguage>()->languagekey = textId;
    return button;
}

}  // namespace content::ui
