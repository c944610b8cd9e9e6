#pragma once
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"

// A leftover test button that only writes to the log.
class AttackButton : public engine::Behaviour {
public:
    engine::Ref<engine::Button> attackButton;

    void OnClick();
    void OnButtonClick();
};
