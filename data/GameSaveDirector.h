#pragma once
#include <functional>
#include <string>

#include "bat/Save.pb.h"
#include "data/Collections.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"

// The save sequence of the play scene.
class GameSaveDirector : public engine::Behaviour {
public:
    // How a save ended: written, not run (the directory is full), or a file could not be written.
    enum class Result { saved, skipped, failed };

    static inline GameSaveDirector* mInstance = nullptr;
    // Stored as the entry's dead flag by the next game-file save, then cleared.
    static inline bool is_dead = false;
    // The directory holds no more entries than this; a save beyond it is skipped.
    static constexpr int kMaxGameFiles = 20;

    // Filled in later: the save event whose steps run in the fixed order of the chain (bag,
    // equipment, game-file entry, scene items, special objects, NPCs, player).
    engine::Event<> SavePost;
    // The directory as the save sequence last read it, live and dead entries together.
    SaveDic<int, ProtoData::GameFile> save_gameFileDic;

    // The name typed in the HUD's save prompt; empty gives the default name.
    std::string saveName;
    // Filled in later: read from the HUD's day and clock texts.
    int survivalDay = 0;
    std::string systemTime;
    // Filled in later: the player's own save step. The record of the player as it stands.
    std::function<ProtoData::TPlayer()> playerRecord;

    void Awake() override;
    void OnDestroy() override;

    // How the last full save ended, for whoever started it to tell the player.
    Result lastResult = Result::saved;

    // The full save of the running game file; its outcome goes to lastResult.
    void SaveDataAfterSeconds();
    // The game-file entry alone; false when the directory could not be written.
    bool SaveGameFileData();
    // False when the player record could not be written.
    bool SavePlayerData();
};
