#pragma once
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/audio/AudioClip.h"

// The play buttons' events. They are static, so a listener needs no reference to the HUD and a
// button pressed while nobody listens does nothing; every listener removes its own handlers when
// it is disabled or destroyed, so no later scene reaches a handler that is gone.
class UIPlayDirector : public engine::Behaviour {
public:
    using FireEventHandler = engine::Event<>::Handler;
    using FireOffEventHandler = engine::Event<>::Handler;
    using UseEventHandler = engine::Event<>::Handler;
    using InstallEventHandler = engine::Event<>::Handler;
    using PickUpEventHandler = engine::Event<>::Handler;
    using AWPEventHandler = engine::Event<>::Handler;
    using ChainBackHandler = engine::Event<>::Handler;

    static inline UIPlayDirector* mInstance = nullptr;

    static inline engine::Event<> OnFire;
    static inline engine::Event<> OffFire;
    static inline engine::Event<> OnUse;
    static inline engine::Event<> OnInstall;
    static inline engine::Event<> OnPickUp;
    static inline engine::Event<> OnAWP;
    static inline engine::Event<> BackFire;

    engine::Ref<engine::GameObject> crossHairSprite;
    // Shown while the aim check points at a world item.
    engine::Ref<engine::GameObject> pickUpItemLabel;
    std::vector<std::shared_ptr<engine::AudioClip>> clips;

    void Awake() override;
    void OnDestroy() override;

    // None looks at the director's own state, so any director may raise them.
    void GenFireEvent() { OnFire.Raise(); }
    void OffFireEvent() { OffFire.Raise(); }
    void GenUseEvent() { OnUse.Raise(); }
    void GenInstallEvent() { OnInstall.Raise(); }
    void GenPickUpEvent() { OnPickUp.Raise(); }
    void GenAWPEvent() { OnAWP.Raise(); }
    void BackFireEvent() { BackFire.Raise(); }
};
