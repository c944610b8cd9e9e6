#pragma once
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

// An on/off control. Setting isOn raises onValueChanged when the value changes; in a group that
// does not allow all off, the last toggle on cannot be switched off.
class Toggle : public Selectable {
public:
    Event<bool> onValueChanged;

    ~Toggle() override;

    bool isOn() const { return mIsOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    ToggleGroup* group() const { return mGroup.get(); }
    void SetGroup(ToggleGroup* group);

    // The mark that shows the toggle is on: enabled exactly while it is, whichever way it changes.
    Graphic* graphic() const { return mGraphic.get(); }
    void SetGraphic(Graphic* mark);

    void OnPointerClick(const PointerEventData&) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool value, bool notify);
    void ShowMark();

    bool mIsOn = true;
    Ref<ToggleGroup> mGroup;
    Ref<Graphic> mGraphic;
};

}  // namespace engine
