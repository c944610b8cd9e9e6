#pragma once
#include "engine/Behaviour.h"

// A spinning loading icon that slows towards a full turn, then snaps back.
class UIFXLoadingImg : public engine::Behaviour {
public:
    void Update() override;
};
