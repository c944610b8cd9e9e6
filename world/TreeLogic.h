#pragma once
#include "engine/Behaviour.h"

// A tree that can be felled.
class TreeLogic : public engine::Behaviour {
public:
    float blood = 100.0f;
    float cutLength = 0.34f;

    // Filled in later: the wood thrown out, the fall along the camera and the trunk's rise.
    // At 0 the tree's colliders are untagged, so further blows find nothing to chop, and it goes
    // after 30 s.
    void Damaged(float damage);
};
