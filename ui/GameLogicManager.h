#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

// Holds the start menu back until the data store has loaded the tables.
class GameLogicManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> mStartUI;

    void Start() override;

private:
    engine::Routine WaitForTables();
};
