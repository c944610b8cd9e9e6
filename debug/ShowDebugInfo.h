#pragma once
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

// Writes the frame rate into a label once a second.
class ShowDebugInfo : public engine::Behaviour {
public:
    static inline ShowDebugInfo* mInstance = nullptr;

    engine::Ref<engine::Text> fpsT;
    int fps = 0;
    float _time = 0.0f;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};
