#pragma once
#include "engine/Behaviour.h"

// On the canteen's and the empty jar's views: the water a filled container gives.
class Canteen : public engine::Behaviour {
public:
    static constexpr const char* kCanteenView = "Canteen(Clone)";
    static constexpr const char* kJarView = "Empty Jar(Clone)";

    // Puts the container's infected water into the bag (a full bag throws it into the world); a
    // view of any other name gives nothing.
    void AddWater();
};
