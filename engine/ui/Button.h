/*
 * Adds a click event and a pointer click override to Selectable.
 */
#pragma once
#include "engine/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEventData&) override;
};

}  // namespace engine
