#pragma once
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

// The throw-away bar behind timed actions: fills over `speed` seconds, then removes itself and
// raises `custom_event`. The action itself lives in the caller's listener.
class PropLoadingBar : public engine::Behaviour {
public:
    static constexpr const char* TemplatePath = "Prefabs/ItemPrefab/PropLoadingBar";

    // A new bar from its template, filling over `seconds`; none, with a log line, without one.
    static PropLoadingBar* Create(float seconds);

    float speed = 1.0f;
    engine::Ref<engine::Image> mImage;
    engine::Event<> custom_event;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Only a full bar completes its action: one torn down with its scene must not.
    bool mFull = false;
};
