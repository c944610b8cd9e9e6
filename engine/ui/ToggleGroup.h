#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on; with allowSwitchOff false, exactly one once any is on.
class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    // Switches every other toggle of the group off, each raising its event.
    void NotifyToggleOn(Toggle* on, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    std::vector<Toggle*> toggles() const;

private:
    std::vector<Ref<Toggle>> mToggles;
};

}  // namespace engine
