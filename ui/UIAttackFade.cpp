/*
 * Each activation restarts the flash; Update then takes its alpha from the shared fade step until
 * the object switches itself off.
 */
#include "ui/UIAttackFade.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "ui/UIPropertyFade.h"

void UIAttackFade::Awake() {
    auto* t = transform();
    if (t->childCount() > 0) m_image = t->GetChild(0)->GetComponent<engine::Image>();
}

void UIAttackFade::OnEnable() {
    _time = 0.0f;
    _color = {1, 1, 1, 1};
    is_active = true;
}

void UIAttackFade::Update() {
    _time += engine::Time::deltaTime;
    if (is_active && m_image)
        m_image->color.a = UIPropertyFade::FadeStep(*m_image, _color, is_inverse, fade_speed);
    // Low alpha alone is not enough: at 0.01 the flash stays at 0.3 s but hides at 0.6 s, with the
    // default time_max.
    if (_time > time_max && m_image && m_image->color.a < 0.02f) gameObject()->SetActive(false);
}
