#include "data/GameSaveDirector.h"

#include <fmt/format.h>

#include "data/GameDataKit.h"
#include "data/UserDataControl.h"
#include "engine/LocalDate.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

void GameSaveDirector::Awake() {
    mInstance = this;
}

void GameSaveDirector::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void GameSaveDirector::SaveDataAfterSeconds() {
    save_gameFileDic = GameDataKit::GetGameFileDic();
    if (static_cast<int>(save_gameFileDic.size()) >= kMaxGameFiles) {
        engine::Log::Warning("GameSaveDirector: the directory holds {} game files; nothing saved",
                             save_gameFileDic.size());
        lastResult = Result::skipped;
        return;
    }
    SavePost.Raise();
    bool written = SaveGameFileData();
    written = SavePlayerData() && written;
    lastResult = written ? Result::saved : Result::failed;
}

bool GameSaveDirector::SaveGameFileData() {
    auto* store = UserDataControl::mInstance;
    if (!store) return false;
    const int index = store->mGameSystem.currentindex();
    save_gameFileDic = GameDataKit::GetGameFileDic();
    auto it = save_gameFileDic.find(index);
    bool first = it == save_gameFileDic.end();
    std::shared_ptr<ProtoData::GameFile> entry;
    if (first) {
        entry = std::make_shared<ProtoData::GameFile>();
        entry->set_index_(index);
        entry->set_filename(saveName.empty() ? fmt::format("survival_{}", index) : saveName);
        auto today = engine::LocalDate::Today();
        entry->set_starttime(fmt::format("{}.{}.{}", today.month, today.day, today.year));
    } else {
        entry = it->second;
    }
    entry->set_actived(true);
    entry->set_survivalday(survivalDay);
    entry->set_systemtime(systemTime);
    // A dead game file stays dead whatever saves follow; only the start menu's restore revives it.
    entry->set_dead(is_dead || entry->dead());
    is_dead = false;
    if (first) save_gameFileDic.emplace(index, entry);
    if (!GameDataKit::UpdateAllGameFileDictionary(save_gameFileDic)) return false;
    // The index is handed out for good only once its first save is on disk.
    if (first) GameDataKit::SetAllGamefileIndex();
    return true;
}

bool GameSaveDirector::SavePlayerData() {
    if (!playerRecord) return true;
    return GameDataKit::UpdatePlayer(playerRecord());
}
