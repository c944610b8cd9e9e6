#pragma once
#include "engine/ui/PointerHandler.h"

namespace engine {

// A control the player can operate while it is interactable.
class Selectable : public PointerHandler {
public:
    bool interactable = true;

    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
};

}  // namespace engine
