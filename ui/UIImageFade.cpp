/*
 * Pulses the image by easing its colour each frame towards opaque red or clear black.
 */
#include "ui/UIImageFade.h"

#include "engine/Time.h"

void UIImageFade::Awake() {
    m_img = GetComponent<engine::Image>();
}

void UIImageFade::Update() {
    if (!m_img) return;
    float alpha = m_img->color.a;
    // Lerp only nears its target, so the turn comes just short of it.
    if (alpha < 0.02f) forward = true;
    if (alpha > 0.98f) forward = false;
    const engine::Color target = forward ? engine::Color{1, 0, 0, 1} : engine::Color{0, 0, 0, 0};
    m_img->color = engine::Math::LerpColor(m_img->color, target, engine::Time::deltaTime * speed);
}
