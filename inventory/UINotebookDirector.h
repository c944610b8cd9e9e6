#pragma once
#include <string>

#include "bat/Save.pb.h"
#include "data/Collections.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// The notebook screen: the intro page, the story page with the letters found, the recipe browser.
// Filled in later: the tables, the letter rows and pictures, the recipe browser, the tabs, loading
// and saving the letters found.
class UINotebookDirector : public engine::Behaviour {
public:
    static inline UINotebookDirector* mInstance = nullptr;

    engine::Ref<engine::GameObject> IntroObj, storyObj, combinationObj;
    // The letters found, by letter id, in ascending id order.
    SaveDic<std::string, ProtoData::LetterStatus> curletterStatusDic;

    void Awake() override;
    void OnDestroy() override;

    // Records a found letter; one already recorded stays recorded once.
    void GetProp_Letter(const std::string& id);
    void Sort_CurletterStatusDic();
    // Shows the story page only, as a letter picked up opens it.
    void ShowStoryPage();
    // Filled in later: shows the letter list and rebuilds its rows.
    void ShowStoryNodeUI();
    // Filled in later: opens letter `id` on the story page.
    void OnLetterBtnPressed(const std::string& id);
    // Writes the letters found as the letter file of the current game file.
    // Filled in later: the dictionary of letters found, restored when the scene starts.
    void LetterGameSaving() {}
};
