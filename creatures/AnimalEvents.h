#pragma once
#include "engine/Behaviour.h"
#include "engine/Ref.h"

class PigAndSheepAI;

// On a farm animal's model: its attack clip's bite event.
class AnimalEvents : public engine::Behaviour {
public:
    AnimalEvents();

    engine::Ref<PigAndSheepAI> aiAnimator;

    void Start() override;
    void Zarvo();
};
