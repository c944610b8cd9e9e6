/*
 * Changes an on/off state and keeps its mark and its group in step. Clicks and both setters meet
 * in Set, which updates the state and the mark before the group or the listeners hear of it.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

Toggle::~Toggle() {
    if (mGroup) mGroup->UnregisterToggle(this);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (mGroup) mGroup->UnregisterToggle(this);
    mGroup = group;
    if (group) {
        group->RegisterToggle(this);
        // Joining while on switches the others off, so the group still has at most one on.
        if (mIsOn) group->NotifyToggleOn(this);
    }
}

void Toggle::SetGraphic(Graphic* mark) {
    mGraphic = mark;
    ShowMark();
}

void Toggle::ShowMark() {
    if (mGraphic) mGraphic->SetEnabled(mIsOn);
}

void Toggle::OnEnable() {
    if (mGroup) mGroup->RegisterToggle(this);
}

void Toggle::OnDisable() {
    if (mGroup) mGroup->UnregisterToggle(this);
}

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}
void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
    if (value == mIsOn) return;
    ToggleGroup* group = mGroup.get();
    bool grouped = group && isActiveAndEnabled();
    // Refuses to switch off the only one on. When NotifyToggleOn calls in, the new toggle is
    // already on, so the count is 2 and the old one may go off.
    if (!value && grouped && !group->allowSwitchOff && group->ActiveToggles().size() == 1) return;
    mIsOn = value;
    ShowMark();
    if (value && grouped) group->NotifyToggleOn(this, notify);
    if (notify) onValueChanged.Invoke(mIsOn);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!mIsOn);
}

}  // namespace engine
