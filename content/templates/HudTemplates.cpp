/*
 * Supplies two kinds of HUD template: a progress bar with its own canvas, and a small icon for
 * each affliction. The bar has a fixed builder, while the icons share one builder that captures
 * the affliction type and uses it for the path, the colour and the timer. In both, the fill image
 * is handed to a component on the built object, which can then drive it.
 */
#include "content/templates/HudTemplates.h"

#include <string>

#include "content/UiBuild.h"
#include "engine/ObjectTemplate.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "player/DebuffType.h"
#include "ui/PropLoadingBar.h"
#include "ui/UIDebuffFX.h"
#include "ui/UIDebuffFillamount.h"

namespace content {

namespace {

// Made at the scene root, so it brings its own canvas, above the HUD.
void BuildPropLoadingBar(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>()->sortingOrder = 50;
    auto* fill = ui::MakeBar(&root, "Bar", {{0.5f, 0.5f}, {0, -90}, {360, 24}}, {0.3f, 0.8f, 0.35f, 1}, 0.0f);
    root.AddComponent<PropLoadingBar>()->mImage = fill;
}

engine::Color DebuffColor(DebuffType type) {
    switch (type) {
        case DebuffType::Bleed:
            return {0.85f, 0.1f, 0.1f, 1};
        case DebuffType::Fracture:
            return {0.9f, 0.85f, 0.75f, 1};
        case DebuffType::Disease:
            return {0.45f, 0.75f, 0.2f, 1};
        case DebuffType::Cold:
            return {0.55f, 0.8f, 1.0f, 1};
        case DebuffType::Breath:
            return {0.4f, 0.5f, 0.95f, 1};
        case DebuffType::none:
            break;
    }
    // Reached by none and by a value outside the enum, so the function returns white instead of
    // running off its end.
    return {1, 1, 1, 1};
}

// One 40 x 40 icon; its fill is the affliction's remaining time.
void RegisterDebuffIcon(DebuffType type) {
    // The path ends in the text DebuffTypeName gives, so code that creates an icon has to build
    // its path from the same text. The type is captured by value because the builder runs after
    // this call has returned.
    engine::ObjectTemplate::Register(
        std::string("Prefabs/UI/Debuff/") + DebuffTypeName(type), [type](engine::GameObject& root) {
            auto* rt = root.AddComponent<engine::RectTransform>();
            rt->sizeDelta = {40, 40};
            auto* bg = root.AddComponent<engine::Image>();
            bg->color = {0.1f, 0.1f, 0.1f, 0.7f};
            bg->raycastTarget = false;
            auto* fill = ui::MakeStretched(&root, "Fill")->AddComponent<engine::Image>();
            fill->type = engine::Image::Type::Filled;
            fill->color = DebuffColor(type);
            fill->raycastTarget = false;
            // The timer sits on the fill's own object, not on the icon's root.
            auto* timer = fill->gameObject()->AddComponent<UIDebuffFillamount>();
            timer->mDebuffType = type;
            timer->image = fill;
            // Cold is given the same image through a second field as well; for other types that
            // field is left untouched here.
            if (type == DebuffType::Cold) timer->image_cold = fill;
            root.AddComponent<UIDebuffFX>();
        });
}

}  // namespace

// The list leaves out none, which has no icon. A new affliction needs an entry here and a colour
// in DebuffColor, or it is drawn white.
void RegisterHudTemplates() {
    engine::ObjectTemplate::Register(PropLoadingBar::TemplatePath, BuildPropLoadingBar);
    for (auto type :
         {DebuffType::Bleed, DebuffType::Fracture, DebuffType::Disease, DebuffType::Cold, DebuffType::Breath})
        RegisterDebuffIcon(type);
}

}  // namespace content
