/*
 * Plays one showing of the refresh panel. OnEnable resets the fade and schedules the text for 4 s
 * and the hiding for 7 s, while Update moves the colour each frame. Deactive switches off the
 * parent, not just this object.
 */
#include "ui/RefreshPanelFadeIn.h"

#include "data/LanguageSeting.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "ui/UITextIds.h"

void RefreshPanelFadeIn::Awake() {
    mInstance = this;
    mImage = GetComponent<engine::Image>();
}

void RefreshPanelFadeIn::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void RefreshPanelFadeIn::Start() {
    mImage = GetComponent<engine::Image>();
}

// Every showing schedules its own pair of calls; the earliest hide wins.
void RefreshPanelFadeIn::OnEnable() {
    a = 0.0f;
    c = 1.0f;
    if (T) T->text.clear();
    Invoke(&RefreshPanelFadeIn::ChangeText, 4.0f);
    Invoke(&RefreshPanelFadeIn::Deactive, 7.0f);
}

void RefreshPanelFadeIn::Update() {
    const float dt = engine::Time::deltaTime;
    // At the default speed this passes 1 after about 3.4 s, before the text is due; the last step
    // may overshoot slightly.
    if (a <= 1.0f) a += speed * dt;
    // Each frame takes a share of what is left, so the brightness falls quickly at first and only
    // approaches black.
    c = engine::Math::Lerp(c, 0.0f, dt * 0.5f);
    if (mImage) mImage->color = {c, c, c, a};
}

void RefreshPanelFadeIn::ChangeTextExtra(const std::string& text) {
    if (T) T->text = text;
}

void RefreshPanelFadeIn::ChangeText() {
    ChangeTextExtra(LanguageSeting::GetString(UITextIds::kWorldRefreshed));
}

void RefreshPanelFadeIn::Deactive() {
    // Leaves the image transparent, so the dark end of this showing is not what the next one
    // starts from.
    if (mImage) mImage->color = {1.0f, 1.0f, 1.0f, 0.0f};
    if (auto* parent = transform()->parent()) parent->gameObject()->SetActive(false);
}
