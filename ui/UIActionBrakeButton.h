#pragma once
#include "engine/ui/PointerHandler.h"

// A driving button on the HUD. Holds the brake while pressed, with a squeal as it goes on.
class UIActionBrakeButton : public engine::PointerHandler {
public:
    static constexpr const char* kStopSoundPath = "Sounds/car/Carstop";
    int handledEvents() const override { return kDown | kUp; }
    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;
    // A hidden button never hears its finger lift.
    void OnDisable() override;
};
