#pragma once
#include "engine/Behaviour.h"

// Names the coin-shop entry that the row or button it sits on buys.
class UIIapItem : public engine::Behaviour {
public:
    int index = 0;
};
