/*
 * Declares a click handler configured by data: type picks the reaction and custom_event lets
 * listeners add to it.
 */
#pragma once
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "ui/UIEdgeExitType.h"

// The tap-outside-to-close area of a dialog or screen.
class UIEdgeExit : public engine::PointerHandler {
public:
    UIEdgeExitType type = UIEdgeExitType::none;
    // Used by custom_back alone: form is hidden, then to is shown; either may be empty.
    engine::Ref<engine::GameObject> form, to;
    engine::Event<> custom_event;

    int handledEvents() const override { return kClick; }
    void OnPointerClick(const engine::PointerEventData&) override;
};
