#pragma once
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "bat/Save.pb.h"
#include "data/Collections.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Routine.h"

// The save sequence of the play scene: one chain of steps, each writing one save file of the
// current game file, and the key-value entries after it, committed as one set. It also loads the
// special-object and NPC records that a continued game restores itself from, and keeps the special
// ids in use so that a new one never repeats a live one.
class GameSaveDirector : public engine::Behaviour {
public:
    using Delegate_save = engine::Event<>;
    // How a save ended: written, not run (the death-save rule above), or a file could not be written.
    enum class Result { saved, skipped, failed };

    // What the save asks of the parts of the play scene that lie above the data store; the scene's
    // builder fills these in. A hook left empty adds nothing.
    struct Hooks {
        std::function<void()> SaveBagData;
        std::function<void()> SaveEquipmentData;
        std::function<std::string()> FileNameInput;
        std::function<std::string()> DayText;
        std::function<std::string()> ClockText;
        std::function<void(const std::string&)> RefreshPanelText;
        // The registry's records, rebuilt from the live world items.
        std::function<SaveDic<int, ProtoData::SceneItemDataSave>()> SceneItemRecords;
        // None while there is no player.
        std::function<std::optional<ProtoData::TPlayer>()> PlayerRecord;
        std::function<void()> SaveWeather;
        std::function<void()> SaveAfflictions;
        std::function<void()> SaveLetters;
        std::function<void()> SaveLetterFile;
        // False while the world is still being spawned or restored.
        std::function<bool()> WorldReady;
    };
    static inline Hooks hooks;

    static inline GameSaveDirector* mInstance = nullptr;

    Delegate_save SavePost;
    static inline Delegate_save SaveDataPost_install;
    static inline Delegate_save SaveDataPost_Car;
    static inline Delegate_save SaveDataPost_npc;

    static inline SaveDic<std::string, ProtoData::SpecialData> save_SpecialDic;
    static inline SaveDic<std::string, ProtoData::NPC> save_NPCDic;
    static inline SaveDic<int, ProtoData::GameFile> save_gameFileDic;
    static inline int index = 0;
    // Set by the death screen; stored as the entry's dead flag by the next game-file save, then
    // cleared. A dead entry stays dead through any later save.
    static inline bool is_dead = false;
    // Set when this game began as a new game while the directory already held 20 dead entries,
    // which the start menu warned of: its death save is not written.
    static inline bool startedOverDeadLimit = false;

    static constexpr int kSpecialNumbers = 9999;  // 0000 to 9998

    // The name typed in the HUD's save prompt; empty falls back to the name hook, then the default.
    std::string saveName;
    // How the last full save ended, for whoever started it to tell the player. A save waiting for
    // the world counts as saved until it runs.
    Result lastResult = Result::saved;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The full save. True when it was written, or will be as soon as the world is built; false,
    // with a log line, when it was skipped or could not be written (the previous save then stands).
    bool SaveDataAfterSeconds();
    // The same, as a handler of the loading overlay's event.
    void SaveFromOverlay() { SaveDataAfterSeconds(); }
    static void SaveGameFileData();
    static void SaveSceneItemData();
    static void SaveSpecialItemData();
    static void UpdateSpecialItemData();
    static void SaveNPCData();
    void SavePlayerData();
    static void ClearInitData();
    // Puts a special object's record into save_SpecialDic under its special id; a second record
    // under an id already there is left out with a log line.
    static void AddSpecialRecord(const std::shared_ptr<ProtoData::SpecialData>& record);

    // A special id for `itemId` that no live special object has, now taken; empty, with a log
    // line, when all of the item's numbers are in use.
    static std::string DrawSpecialID(const std::string& itemId);
    // Takes an id that a restored object keeps; false when it is already taken.
    static bool ClaimSpecialID(const std::string& specialID);
    static void ReleaseSpecialID(const std::string& specialID);
    static bool IsSpecialIDInUse(const std::string& specialID);
    // A save asked for while the world was being built, not yet written.
    bool SaveWaiting() const { return waitingForWorld; }

private:
    static inline std::set<std::string> specialIdsInUse;
    bool waitingForWorld = false;

    bool SaveNow();
    engine::Routine SaveWhenWorldReady();
};
