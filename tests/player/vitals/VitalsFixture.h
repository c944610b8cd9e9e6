#pragma once
#include <string>

#include "data/UserDataControl.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "player/AttributesManager.h"
#include "player/CharacterGlobleInfo.h"
#include "player/CharacterMotor.h"
#include "player/DeBuffControl.h"
#include "player/PlayStatusControl.h"
#include "player/PlayerInfo.h"
#include "player/PlayerPositionDiretor.h"
#include "tests/support/EngineTest.h"
#include "world/SceneWeatherControl.h"

namespace vitalstest {

// A player object as the play scene builds it, with the attribute manager and a clear day.
class VitalsTest : public testsupport::EngineTest {
protected:
    // Builds the scene; before that a test may store a game to continue (ContinueGame).
    void BuildPlayer() {
        auto& e = engine::Engine::Instance();
        e.BeginBuild();
        managerObj = engine::GameObject::Create("AttributesManager");
        manager = managerObj->AddComponent<AttributesManager>();
        auto* weatherObj = engine::GameObject::Create("Weather");
        weather = weatherObj->AddComponent<SceneWeatherControl>();
        // The clock stands still: the tests set the day and the weather by hand.
        weather->SetEnabled(false);
        weather->isDay = true;
        player = engine::GameObject::Create("Player");
        player->tag = "Player";
        info = player->AddComponent<PlayerInfo>();
        status = player->AddComponent<PlayStatusControl>();
        globle = player->AddComponent<CharacterGlobleInfo>();
        position = player->AddComponent<PlayerPositionDiretor>();
        debuff = player->AddComponent<DeBuffControl>();
        motor = player->AddComponent<CharacterMotor>();
        e.EndBuild();
    }

    // Makes `index` the current game file and gives it a directory entry, so the scene continues it.
    void ContinueGame(int index, const ProtoData::TPlayer* saved = nullptr) {
        auto* storeObj = engine::GameObject::Create("UserDataControl");
        store = storeObj->AddComponent<UserDataControl>();
        store->mGameSystem.set_currentindex(index);
        SaveDic<int, ProtoData::GameFile> files;
        auto entry = std::make_shared<ProtoData::GameFile>();
        entry->set_index_(index);
        files[index] = entry;
        store->UpdateAllGameFile(files);
        if (saved) store->UpdatePlayer(*saved);
    }

    Varnholt::BasicRoleAttributes& basic() { return manager->GetBasicRoleAttributes(); }
    Varnholt::SpecialRoleAttributes& special() { return manager->GetSpecialRoleAttributes(); }

    engine::GameObject* managerObj = nullptr;
    engine::GameObject* player = nullptr;
    AttributesManager* manager = nullptr;
    SceneWeatherControl* weather = nullptr;
    PlayerInfo* info = nullptr;
    PlayStatusControl* status = nullptr;
    CharacterGlobleInfo* globle = nullptr;
    PlayerPositionDiretor* position = nullptr;
    DeBuffControl* debuff = nullptr;
    CharacterMotor* motor = nullptr;
    UserDataControl* store = nullptr;
};

}  // namespace vitalstest
