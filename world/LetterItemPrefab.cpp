/*
 * Fills one letter row and wires its button, so that a press plays the click sound and asks the
 * notebook to open the letter by its id.
 */
#include "world/LetterItemPrefab.h"

#include "engine/ui/Button.h"
#include "inventory/UINotebookDirector.h"
#include "ui/UIAudioManager.h"

void LetterItemPrefab::Init(const ProtoData::TLetter& _data) {
    data = _data;
    if (dateT) dateT->text = _data.date();
    auto* button = GetComponent<engine::Button>();
    if (!button) return;
    // Init may run again on the same row; without this, one press would call OnRowPressed several
    // times.
    button->onClick.RemoveAllListeners();
    button->onClick.Add(this, &LetterItemPrefab::OnRowPressed);
}

void LetterItemPrefab::OnRowPressed() {
    if (UIAudioManager::mInstance) UIAudioManager::mInstance->Audio_UIButton();
    if (UINotebookDirector::mInstance) UINotebookDirector::mInstance->OnLetterBtnPressed(data.id());
}
