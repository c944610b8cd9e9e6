#pragma once
#include "engine/Behaviour.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// A component that receives pointer events from the event system. Each kind of event goes to the
// nearest handler of that kind at or above the graphic hit, so a button inside a scroll view takes
// the click while the scroll view takes the drag.
class PointerHandler : public Behaviour {
public:
    static constexpr int kDown = 1, kUp = 2, kClick = 4, kDrag = 8;

    // Which kinds this handler takes.
    virtual int handledEvents() const { return kDown | kUp | kClick; }

    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace engine
