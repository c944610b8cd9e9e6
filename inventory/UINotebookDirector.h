#pragma once

#include "engine/Behaviour.h"

// The notebook screen: the letters found and the recipe browser.
// Filled in later: the screen, the found letters and the recipe tab.
class UINotebookDirector : public engine::Behaviour {
public:
    static inline UINotebookDirector* mInstance = nullptr;

    void Awake() override { mInstance = this; }
    void OnDestroy() override {
        if (mInstance == this) mInstance = nullptr;
    }

    // Writes the letters found as the letter file of the current game file.
    // Filled in later: the dictionary of letters found, restored when the scene starts.
    void LetterGameSaving() {}
};
