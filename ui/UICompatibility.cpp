/*
 * Copies the switch's value into a static flag on the touch input.
 */
#include "ui/UICompatibility.h"

#include "engine/ui/TouchInput.h"

void UICompatibility::SetCompatibility(bool value) {
    engine::TouchInput::uiCompatibility = value;
}
