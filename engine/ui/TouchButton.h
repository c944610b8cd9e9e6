#pragma once
#include "engine/Event.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

// An on-screen button that reports being pressed and let go, for controls held down.
class TouchButton : public PointerHandler {
public:
    Event<> onDown;
    Event<> onUp;

    bool isPressed() const { return mPressed; }

    int handledEvents() const override { return kDown | kUp; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnDisable() override;

private:
    bool mPressed = false;
};

}  // namespace engine
