#include "ui/UIStartDirector.h"

#include "data/GameDataKit.h"
#include "data/UserDataControl.h"
#include "engine/Log.h"

void UIStartDirector::Awake() {
    mInstant = this;
}

void UIStartDirector::OnDestroy() {
    if (mInstant == this) mInstant = nullptr;
}

void UIStartDirector::GameFileDataClear() {
    curGameFileDic.clear();
    activeFileDic.clear();
    deadFileDic.clear();
}

void UIStartDirector::GetCurgameFileDictionary() {
    GameFileDataClear();
    curGameFileDic = GameDataKit::GetGameFileDic();
    for (const auto& [index, file] : curGameFileDic) {
        if (!file->actived()) continue;
        if (file->dead())
            deadFileDic.emplace(index, file);
        else
            activeFileDic.emplace(index, file);
    }
}

void UIStartDirector::RecoverFile() {
    if (index_recoverData < 0 || !UserDataControl::mInstance) return;
    // In memory only: "/gameSystem.dat" follows when the player next picks a game file.
    UserDataControl::mInstance->mGameSystem.set_currentindex(index_recoverData);

    // Without a stored player there is nothing to refill: a made-up record would carry no
    // position and put the player at the world origin, while none starts them at full vitals.
    if (auto player = GameDataKit::GetPlayer()) {
        player->set_health(100);
        player->set_hunger(100);
        player->set_thirst(100);
        player->set_immunity(100);
        player->set_manual(100);
        GameDataKit::UpdatePlayer(*player);
    } else {
        engine::Log::Warning("UIStartDirector: game file {} has no stored player to restore",
                             index_recoverData);
    }

    auto dic = GameDataKit::GetGameFileDic();
    if (auto it = dic.find(index_recoverData); it != dic.end()) it.value()->set_dead(false);
    GameDataKit::UpdateAllGameFileDictionary(dic);
    GetCurgameFileDictionary();
}
