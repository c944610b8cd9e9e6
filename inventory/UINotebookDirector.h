#pragma once
#include <string>

#include "bat/Save.pb.h"
#include "data/Collections.h"
#include "engine/Behaviour.h"

// The notebook of the play scene: letters and the recipe browser.
class UINotebookDirector : public engine::Behaviour {
public:
    static inline UINotebookDirector* mInstance = nullptr;

    // The found letters by letter id, in ascending id order.
    SaveDic<std::string, ProtoData::LetterStatus> curletterStatusDic;

    void Awake() override;
    void OnDestroy() override;

    // Filled in later: the pages, the letter list and the recipe browser.
};
