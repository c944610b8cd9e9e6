#pragma once

#include "engine/Behaviour.h"

// The ten story letters of the play scene.
// Filled in later: the letters in the world, finding them and their states.
class LetterManager : public engine::Behaviour {
public:
    static inline LetterManager* mInstance = nullptr;

    void Awake() override { mInstance = this; }
    void OnDestroy() override {
        if (mInstance == this) mInstance = nullptr;
    }

    // Stores the letter states of the current game file.
    // Filled in later: the "Letters_" entry.
    void Save() {}
};
