/*
 * Lets a vital bar's image breathe while the status chosen by t is low. Update checks the status,
 * puts the image back to white when it is not low, then calls Fade, which has FadeStep move the
 * alpha of _color and copies that colour to the image.
 */
#include "ui/UIPropertyFade.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

void UIPropertyFade::Awake() {
    m_image = GetComponent<engine::Image>();
    if (auto* player = engine::GameObject::FindWithTag("Player"))
        m_characterGlobleInfo = player->GetComponent<CharacterGlobleInfo>();
}

void UIPropertyFade::OnEnable() {
    _color = {1, 1, 1, 1};
    is_active = false;
    is_inverse = false;
}

void UIPropertyFade::OnDisable() {
    is_active = false;
}

bool UIPropertyFade::StatusIsLow() const {
    if (!m_characterGlobleInfo) return false;
    const auto& info = *m_characterGlobleInfo;
    switch (t) {
        case P_type::hp:
            return info.hp_status == PlayerAttributeStatus::low;
        case P_type::hunger:
            return info.hunger_status == PlayerAttributeStatus::low;
        case P_type::thirst:
            return info.thirst_status == PlayerAttributeStatus::low;
        case P_type::immunity:
            return info.immunity_status == PlayerAttributeStatus::low;
    }
    return false;
}

void UIPropertyFade::Update() {
    // The player may not be found yet when Awake runs, so the lookup is repeated until it
    // succeeds; meanwhile StatusIsLow answers false.
    if (!m_characterGlobleInfo)
        if (auto* player = engine::GameObject::FindWithTag("Player"))
            m_characterGlobleInfo = player->GetComponent<CharacterGlobleInfo>();
    if (StatusIsLow()) {
        is_active = true;
    } else {
        if (m_image && _color != engine::Color{1, 1, 1, 1}) m_image->color = {1, 1, 1, 1};
        is_active = false;
    }
    Fade();
}

void UIPropertyFade::Fade() {
    if (!is_active || !m_image) return;
    FadeStep(*m_image, _color, is_inverse, fade_speed);
    m_image->color = _color;
}

float UIPropertyFade::FadeStep(const engine::Image& image, engine::Color& color, bool& inverse, float speed) {
    float alpha = image.color.a;
    float target;
    if (alpha > 0.98f) {
        inverse = true;
        target = 0.0f;
    } else if (alpha < 0.02f) {
        inverse = false;
        target = 1.0f;
    } else {
        // Between the limits the last direction holds. With a step of 0.05, alpha 1 falls to 0.95,
        // below 0.98, and inverse keeps it falling until it drops under 0.02.
        target = inverse ? 0.0f : 1.0f;
    }
    color.a = engine::Math::Lerp(color.a, target, engine::Time::deltaTime * speed);
    return color.a;
}
