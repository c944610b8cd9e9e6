/*
 * Lowers alpha by speed per second; from 0.95 at 0.5 the parent is hidden after about 1.9 s.
 */
#include "ui/UIFade.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void UIFade::Awake() {
    mImage = GetComponent<engine::Image>();
}

void UIFade::Update() {
    a -= speed * engine::Time::deltaTime;
    if (mImage) mImage->color = {1, 1, 1, a};
    if (a < 0.02f)
        if (auto* parent = transform()->parent()) parent->gameObject()->SetActive(false);
}
