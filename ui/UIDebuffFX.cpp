/*
 * Steps the icon's alpha on a timer; forward keeps the direction between steps, turning down above
 * 0.99 and up below 0.2.
 */
#include "ui/UIDebuffFX.h"

#include "engine/Time.h"

void UIDebuffFX::Awake() {
    image = GetComponent<engine::Image>();
    if (image) color = image->color;
}

void UIDebuffFX::Update() {
    time += engine::Time::deltaTime;
    if (time <= 0.05f) return;
    // The excess over 0.05 s is dropped, so a slow frame still makes one step.
    time = 0.0f;
    Fade();
}

void UIDebuffFX::Fade() {
    if (!image) return;
    float alpha = image->color.a;
    if (alpha < 0.2f) forward = 1.0f;
    float step;
    if (alpha > 0.99f) {
        forward = -1.0f;
        step = -0.02f;
    } else {
        step = forward * 0.02f;
    }
    color = image->color;
    color.a = alpha + step;
    image->color = color;
}
