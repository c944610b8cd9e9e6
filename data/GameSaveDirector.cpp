/*
 * Runs a save as one chain of steps whose file writes, with the key-value entries after them, are
 * gathered in a journal and committed together. Awake loads the directory and a continued game's
 * records, Start fills the chain, and SaveDataAfterSeconds decides whether to refuse, to wait for
 * the world or to run SaveNow. The steps share static dictionaries, which are emptied and refilled
 * through events just before they are written. When the commit fails, the directory, the death
 * flag and the key-value entries go back to what they were before the save.
 */
#include "data/GameSaveDirector.h"

#include <fmt/format.h>

#include <charconv>

#include "bat/Records.h"
#include "data/DataTextIds.h"
#include "data/GameDataKit.h"
#include "data/LanguageSeting.h"
#include "data/SaveJournal.h"
#include "data/UserDataControl.h"
#include "engine/Application.h"
#include "engine/LocalDate.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"

using engine::Log;

namespace {

constexpr int kTextRefreshPanel = DataTextIds::kGameSaved;
// Random draws before the free numbers are searched in order.
constexpr int kRandomDraws = 64;

int DeadEntries(const SaveDic<int, ProtoData::GameFile>& directory) {
    int dead = 0;
    for (const auto& [key, file] : directory)
        if (file && file->dead()) ++dead;
    return dead;
}

// The day text of the HUD as a whole number; 0 when it is not one.
int ParseDay(const std::string& text) {
    int day = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), day);
    // The end check rejects trailing text, so "12" gives 12 while "12a" gives 0; an empty text
    // fails through the error code.
    if (ec != std::errc{} || end != text.data() + text.size()) return 0;
    return day;
}

template <typename T>
T Call(const std::function<T()>& hook, T fallback = {}) {
    // An unset hook yields a value-initialised T: an empty string, an empty dictionary or no
    // player.
    return hook ? hook() : fallback;
}

// Hooks without a result need this overload, because a fallback parameter cannot have type void.
void Call(const std::function<void()>& hook) {
    if (hook) hook();
}

// Deep copy, so that a failed save can put the directory back as it was.
SaveDic<int, ProtoData::GameFile> CopyOf(const SaveDic<int, ProtoData::GameFile>& dic) {
    SaveDic<int, ProtoData::GameFile> copy;
    // Copying the dictionary alone would share the GameFile objects, and the setters in
    // SaveGameFileData would then change the backup too.
    for (const auto& [key, file] : dic)
        copy[key] = file ? std::make_shared<ProtoData::GameFile>(*file) : nullptr;
    return copy;
}

// Serializes the entries as they stand at this moment, so it has to run after the steps that
// change them.
void StagePrefs() {
    SaveJournal::Write(engine::Prefs::FilePath(), engine::Prefs::Serialize());
}

}  // namespace

void GameSaveDirector::Awake() {
    mInstance = this;
    // Here rather than at start, so that a car spawned in the first frame already draws its id
    // against this game's records.
    ClearInitData();
    save_gameFileDic = GameDataKit::GetGameFileDic();
    const bool newGame = GameDataKit::CheckIfNewGame();
    if (!newGame) {
        save_SpecialDic = GameDataKit::GetAllSpecialDataDictionary();
        save_NPCDic = GameDataKit::GetAllNPCDictionary();
        // The set keeps these ids reserved even while UpdateSpecialItemData has emptied the
        // dictionary, so DrawSpecialID cannot hand one to a new object.
        for (const auto& [key, record] : save_SpecialDic) specialIdsInUse.insert(key);
    }
    // Decided once, before this game adds an entry of its own. A continued game never sets it, so
    // its death is saved.
    startedOverDeadLimit = newGame && DeadEntries(save_gameFileDic) >= UserDataControl::gameifle_dead_max;
    is_dead = false;
}

void GameSaveDirector::Start() {
    SavePost.Add([] { Call(hooks.SaveBagData); });
    SavePost.Add([] { Call(hooks.SaveEquipmentData); });
    SavePost.Add(&GameSaveDirector::SaveGameFileData);
    SavePost.Add(&GameSaveDirector::SaveSceneItemData);
    SavePost.Add(&GameSaveDirector::SaveSpecialItemData);
    SavePost.Add(&GameSaveDirector::SaveNPCData);
    SavePost.Add(this, &GameSaveDirector::SavePlayerData);
}

void GameSaveDirector::OnDestroy() {
    SavePost.Clear();
    // A newer director's Awake may already have replaced the pointer; that one must stay.
    if (mInstance == this) mInstance = nullptr;
}

void GameSaveDirector::ClearInitData() {
    save_SpecialDic.clear();
    save_NPCDic.clear();
    specialIdsInUse.clear();
}

bool GameSaveDirector::SaveDataAfterSeconds() {
    // Both conditions are needed: ordinary saves of such a game are still written while the player
    // lives.
    if (is_dead && startedOverDeadLimit) {
        Log::Warning(
            "GameSaveDirector: the death save is not written: this game began with {} dead game files "
            "already kept",
            UserDataControl::gameifle_dead_max);
        lastResult = Result::skipped;
        return false;
    }
    if (hooks.WorldReady && !hooks.WorldReady()) {
        Log::Info("GameSaveDirector: the save waits until the world is built");
        // Repeated requests during the wait share one coroutine, so they end in a single save.
        if (!waitingForWorld) {
            waitingForWorld = true;
            StartCoroutine(SaveWhenWorldReady());
        }
        lastResult = Result::saved;
        return true;
    }
    return SaveNow();
}

engine::Routine GameSaveDirector::SaveWhenWorldReady() {
    co_await engine::WaitUntil{[] { return !hooks.WorldReady || hooks.WorldReady(); }};
    // The result of SaveNow is not returned to whoever asked; lastResult, provisionally "saved"
    // until now, takes the real outcome.
    waitingForWorld = false;
    SaveNow();
}

bool GameSaveDirector::SaveNow() {
    if (!UserDataControl::mInstance) {
        Log::Error("GameSaveDirector: there is no data store; nothing is saved");
        lastResult = Result::failed;
        return false;
    }
    // Taken before the chain runs, because SaveGameFileData edits the directory, clears is_dead
    // and moves the game-file counter.
    const auto directoryBefore = CopyOf(save_gameFileDic);
    const bool deadBefore = is_dead;
    const std::string prefsBefore = engine::Prefs::Serialize();

    SaveJournal::Begin(engine::Application::persistentDataPath());
    SavePost.Raise();
    Call(hooks.SaveWeather);
    Call(hooks.SaveAfflictions);
    Call(hooks.SaveLetters);
    Call(hooks.SaveLetterFile);
    StagePrefs();
    if (SaveJournal::Commit()) {
        lastResult = Result::saved;
        return true;
    }

    save_gameFileDic = directoryBefore;
    // Left cleared, the flag would make a retry after a failed death save store the game as alive,
    // since the restored entry is not dead yet.
    is_dead = deadBefore;
    engine::Prefs::Restore(prefsBefore);
    Log::Error("GameSaveDirector: the game could not be saved; the previous save is kept");
    lastResult = Result::failed;
    return false;
}

void GameSaveDirector::SaveGameFileData() {
    UserDataControl* store = UserDataControl::mInstance;
    if (!store) {
        Log::Error("GameSaveDirector: there is no data store; the game file is not saved");
        return;
    }
    // Alone (the 04:00 countdown) it is a set of its own: the directory and its two counters.
    const bool ownSet = !SaveJournal::IsOpen();
    if (ownSet) SaveJournal::Begin(engine::Application::persistentDataPath());

    index = store->mGameSystem.currentindex();
    UserDataControl::SetCurFileNumber(index);
    if (GameDataKit::CheckIfNewGame()) {
        GameDataKit::SetAllGamefileIndex();
        auto file = std::make_shared<ProtoData::GameFile>();
        file->set_index_(index);
        // The typed name wins over the hook's; with both empty, index 3 gives "survival_3".
        std::string name =
            mInstance && !mInstance->saveName.empty() ? mInstance->saveName : Call(hooks.FileNameInput);
        file->set_filename(name.empty() ? "survival_" + std::to_string(index) : name);
        const auto today = engine::LocalDate::Today();
        file->set_starttime(fmt::format("{}.{}.{}", today.month, today.day, today.year));
        save_gameFileDic[index] = file;
    }
    if (hooks.RefreshPanelText) hooks.RefreshPanelText(LanguageSeting::GetString(kTextRefreshPanel));

    // The index operator inserts a null entry for an absent key, which the next check fills.
    auto& entry = save_gameFileDic[index];
    if (!entry) {
        // On disk but not in the directory read at the start: keep what the file holds.
        auto onDisk = GameDataKit::GetGameFileDic();
        auto it = onDisk.find(index);
        entry = it != onDisk.end() ? it->second : std::make_shared<ProtoData::GameFile>();
        entry->set_index_(index);
    }
    entry->set_actived(true);
    entry->set_survivalday(ParseDay(Call(hooks.DayText)));
    entry->set_systemtime(Call(hooks.ClockText));
    // Only the start menu's restore revives a dead game file.
    entry->set_dead(is_dead || entry->dead());
    GameDataKit::UpdateAllGameFileDictionary(save_gameFileDic);
    // The entry now carries the death itself, so a later save computes false || true and keeps it
    // dead.
    is_dead = false;

    // Within a full save, staging the key-value entries and committing are left to SaveNow.
    if (!ownSet) return;
    StagePrefs();
    if (!SaveJournal::Commit()) Log::Error("GameSaveDirector: the game file could not be saved");
}

void GameSaveDirector::SaveSceneItemData() {
    GameDataKit::UpdateAllSceneItem(Call(hooks.SceneItemRecords));
}

void GameSaveDirector::UpdateSpecialItemData() {
    // Cleared first because AddSpecialRecord keeps the first record under an id: one left from the
    // last save would win over the fresh one, and removed objects would stay in the file.
    save_SpecialDic.clear();
    if (!SaveDataPost_install.Empty()) SaveDataPost_install.Raise();
    if (!SaveDataPost_Car.Empty()) SaveDataPost_Car.Raise();
}

void GameSaveDirector::SaveSpecialItemData() {
    UpdateSpecialItemData();
    GameDataKit::UpdateAllSpecialItem(save_SpecialDic);
}

void GameSaveDirector::SaveNPCData() {
    // Starting empty drops NPCs that no longer report themselves; whatever the handlers leave out
    // is gone from the file.
    save_NPCDic.clear();
    SaveDataPost_npc.Raise();
    GameDataKit::UpdateAllNPC(save_NPCDic);
}

void GameSaveDirector::SavePlayerData() {
    Log::Info("save ");
    auto player = Call(hooks.PlayerRecord);
    if (!player) {
        Log::Warning("GameSaveDirector: there is no player; the player file is left as it was");
        return;
    }
    GameDataKit::UpdatePlayer(*player);
}

// The record must not be null. Adding the same object twice is silent, since the pointers are
// compared and not the contents.
void GameSaveDirector::AddSpecialRecord(const std::shared_ptr<ProtoData::SpecialData>& record) {
    auto [it, added] = save_SpecialDic.emplace(record->specialid(), record);
    if (!added && it->second != record)
        Log::Warning("GameSaveDirector: the special id {} is saved twice; the first record is kept",
                     record->specialid());
}

// Joins the item id and a number padded to four digits: item "axe" with 7 gives "axe_0007". Random
// draws come first, and the ordered search then finds a free number if one is left.
std::string GameSaveDirector::DrawSpecialID(const std::string& itemId) {
    auto idOf = [&](int n) { return fmt::format("{}_{:04d}", itemId, n); };
    std::string id;
    for (int i = 0; i < kRandomDraws && id.empty(); ++i) {
        std::string candidate = idOf(engine::Random::Range(0, kSpecialNumbers));
        if (!IsSpecialIDInUse(candidate)) id = std::move(candidate);
    }
    // Skipped when a draw succeeded. Otherwise it takes the lowest free number: with 0000 and 0001
    // in use, 0002.
    for (int n = 0; n < kSpecialNumbers && id.empty(); ++n)
        if (!IsSpecialIDInUse(idOf(n))) id = idOf(n);
    if (id.empty()) {
        Log::Error("GameSaveDirector: all {} special ids of item {} are in use; no new one is given",
                   kSpecialNumbers, itemId);
        return id;
    }
    // Taken at once, so that a second draw before the next save cannot return the same id.
    specialIdsInUse.insert(id);
    return id;
}

bool GameSaveDirector::ClaimSpecialID(const std::string& specialID) {
    return specialIdsInUse.insert(specialID).second;
}

// An id that still has a record in save_SpecialDic counts as in use until that dictionary is
// rebuilt without it.
void GameSaveDirector::ReleaseSpecialID(const std::string& specialID) {
    specialIdsInUse.erase(specialID);
}

bool GameSaveDirector::IsSpecialIDInUse(const std::string& specialID) {
    return specialIdsInUse.count(specialID) > 0 || save_SpecialDic.count(specialID) > 0;
}
