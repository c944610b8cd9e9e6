#pragma once
#include "engine/Behaviour.h"
#include "engine/Event.h"

// The play buttons' events. They are static, so a listener needs no reference to the HUD and a
// button pressed while nobody listens does nothing; every listener removes its own handlers.
class UIPlayDirector : public engine::Behaviour {
public:
    static inline UIPlayDirector* mInstance = nullptr;

    static inline engine::Event<> OnFire;
    static inline engine::Event<> OffFire;
    static inline engine::Event<> OnUse;
    static inline engine::Event<> OnInstall;
    static inline engine::Event<> OnPickUp;
    static inline engine::Event<> OnAWP;
    static inline engine::Event<> BackFire;

    void Awake() override;
    void OnDestroy() override;

    void GenFireEvent() { OnFire.Raise(); }
    void OffFireEvent() { OffFire.Raise(); }
    void GenUseEvent() { OnUse.Raise(); }
    void GenInstallEvent() { OnInstall.Raise(); }
    void GenPickUpEvent() { OnPickUp.Raise(); }
    void GenAWPEvent() { OnAWP.Raise(); }
    void BackFireEvent() { BackFire.Raise(); }
};
