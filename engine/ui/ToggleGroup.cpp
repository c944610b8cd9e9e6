/*
 * Enforces one toggle on at a time by calling the setters of the registered toggles. Those setters
 * read allowSwitchOff and ActiveToggles while they run, so both must be right before the call.
 * Empty references are skipped on reading and swept out when a toggle unregisters.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* t) {
    // SetGroup and OnEnable can both register the same toggle, so a repeat is ignored.
    for (auto& r : mToggles)
        if (r.get() == t) return;
    mToggles.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    mToggles.erase(
        std::remove_if(mToggles.begin(), mToggles.end(), [t](auto& r) { return !r || r.get() == t; }),
        mToggles.end());
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (auto& r : mToggles)
        if (r) out.push_back(r.get());
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    for (Toggle* t : toggles()) {
        if (t == on) continue;
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    auto all = toggles();
    return std::any_of(all.begin(), all.end(), [](Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool old = allowSwitchOff;
    // Lifted during the loop, because Toggle::Set would otherwise refuse to switch off the last
    // one.
    allowSwitchOff = true;
    for (Toggle* t : toggles()) {
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = old;
}

}  // namespace engine
