/*
 * A coroutine checks the loaded flag once a frame and then activates the start menu.
 */
#include "ui/GameLogicManager.h"

#include "data/UserDataControl.h"

void GameLogicManager::Start() {
    StartCoroutine(WaitForTables());
}

engine::Routine GameLogicManager::WaitForTables() {
    while (!UserDataControl::isExcelLoad) co_await engine::NextFrame{};
    if (mStartUI) mStartUI->SetActive(true);
}
