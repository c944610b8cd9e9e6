/*
 * Rewrites the vital labels each frame while an AttributesManager exists.
 */
#include "ui/UIPlayerPropertyShow.h"

#include <fmt/format.h>

#include "player/AttributesManager.h"

namespace {

void Show(const engine::Ref<engine::Text>& label, float value) {
    // Up to seven significant digits, without trailing zeros: 75.0 shows as 75, 66.5 as 66.5.
    if (label) label->text = fmt::format("{:.7g}", value);
}

}  // namespace

void UIPlayerPropertyShow::Update() {
    auto* attributes = AttributesManager::mInstance;
    if (!attributes) return;
    const auto& basic = attributes->GetBasicRoleAttributes();
    Show(Text_HP, basic.hp);
    Show(Text_HU, basic.hunger);
    Show(Text_DR, basic.drink);
    Show(Text_IM, basic.immunity);
    Show(Text_VI, basic.vit);
}
