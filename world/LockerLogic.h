#pragma once
#include <string>

#include "engine/Behaviour.h"

// The behaviour of a placed locker.
// Filled in later: the locker's behaviour and its content screen.
class LockerLogic : public engine::Behaviour {
public:
    std::string name = "Locker";

    // Filled in later: opens the locker screen for this locker.
    void CallbackForRay() {}
};
