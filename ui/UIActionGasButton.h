#pragma once
#include "engine/ui/PointerHandler.h"

// A driving button on the HUD. Holds the gas while pressed.
class UIActionGasButton : public engine::PointerHandler {
public:
    int handledEvents() const override { return kDown | kUp; }
    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;
    // A hidden button never hears its finger lift.
    void OnDisable() override;
};
