#pragma once

// How a zombie or dog feels about its target.
enum class EnemyType1 {
    Enemy0 = 0,  // passive: patrols, listens, looks
    Enemy1 = 1,  // hostile: runs the state machine
    Enemy2 = 2,  // held still
};
