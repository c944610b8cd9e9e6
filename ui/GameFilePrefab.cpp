/*
 * Fills one row from a shared game file and, when the row's toggle goes on, hands that file to the
 * start menu.
 */
#include "ui/GameFilePrefab.h"

#include <string>

#include "engine/GameObject.h"
#include "ui/UIStartDirector.h"

namespace {

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

void Show(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}

}  // namespace

void GameFilePrefab::Init(std::shared_ptr<ProtoData::GameFile> data) {
    cur_gameFile = std::move(data);
    Show(statusImg, false);
    // An empty slot stops here, with its labels and mask untouched and a null file that can still
    // be selected.
    if (!cur_gameFile) return;
    SetText(nameT, cur_gameFile->filename());
    SetText(surivalDayT, std::to_string(cur_gameFile->survivalday()));
    SetText(systemTimeT, cur_gameFile->systemtime());
    SetText(startTimeT, cur_gameFile->starttime());
    Show(GrayMask, cur_gameFile->dead());
}

void GameFilePrefab::OnToggleChanged(engine::Toggle* toggle) {
    // A toggle going off is ignored, so only the newly chosen row sets the selection.
    if (!toggle || !toggle->isOn()) return;
    if (auto* start = UIStartDirector::mInstant) start->curGameFile = cur_gameFile;
}
