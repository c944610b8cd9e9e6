/*
 * Times an action with a bar. The caller adds its listener to the bar that Create returns; Update
 * fills the image, and a full bar destroys its object, so the event is raised from OnDestroy.
 * Start turns canRotate off on the HUD, and filling up turns it on again.
 */
#include "ui/PropLoadingBar.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "ui/UIGameDirector.h"

PropLoadingBar* PropLoadingBar::Create(float seconds) {
    auto tmpl = engine::Resources::Load<engine::ObjectTemplate>(TemplatePath);
    auto* bar = tmpl ? tmpl->Instantiate()->GetComponent<PropLoadingBar>() : nullptr;
    if (!bar) {
        engine::Log::Warning("PropLoadingBar: no bar template '{}'", TemplatePath);
        return nullptr;
    }
    bar->speed = seconds;
    return bar;
}

void PropLoadingBar::Start() {
    if (UIGameDirector::mInstance) UIGameDirector::mInstance->canRotate = false;
}

void PropLoadingBar::Update() {
    if (!mImage || mFull) return;
    if (mImage->fillAmount() < 1.0f) {
        // With speed 2, a frame of 0.02 s adds 0.01, so filling takes about 100 frames.
        mImage->SetFillAmount(mImage->fillAmount() + engine::Time::deltaTime / speed);
        return;
    }
    // Set before Destroy, because OnDestroy reads it to tell a finished bar from one torn down
    // early.
    mFull = true;
    if (UIGameDirector::mInstance) UIGameDirector::mInstance->canRotate = true;
    engine::Object::Destroy(gameObject());
}

void PropLoadingBar::OnDestroy() {
    if (mFull) custom_event.Raise();
    custom_event.Clear();
}
