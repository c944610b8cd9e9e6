/*
 * Connects the save director to the live scene through a table of callbacks. GameSaveDirector
 * calls the hooks, and each finds its singleton or tagged object at call time, so the scene's
 * parts may be built after BuildSaving. A missing part is skipped or answered with an empty value,
 * so a scene without it can still run the save sequence.
 */
#include "content/scenes/playerinfo/Saving.h"

#include "bat/RecordVector.h"
#include "data/GameSaveDirector.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "inventory/UIBagDirector.h"
#include "inventory/UINotebookDirector.h"
#include "player/DeBuffControl.h"
#include "player/PlayerInfo.h"
#include "ui/RefreshPanelFadeIn.h"
#include "ui/UIGameDirector.h"
#include "world/LetterManager.h"
#include "world/MySceneManager.h"
#include "world/SceneItemInit.h"
#include "world/SceneWeatherControl.h"

namespace content::playerinfo {

namespace {

// Takes a pointer to member so that the day and clock hooks share one null check. A missing HUD or
// label gives an empty string.
std::string HudText(engine::Ref<engine::Text> UIGameDirector::*field) {
    auto* hud = UIGameDirector::mInstance;
    return hud && hud->*field ? (hud->*field)->text : "";
}

// Without a PlayerInfo the result is nullopt, which a caller can tell apart from a record full of
// zeros. Two record fields are named differently from their source: thirst holds water and
// immunity holds infected, so code reading the record back must use the same mapping.
std::optional<ProtoData::TPlayer> PlayerRecord() {
    PlayerInfo* info = PlayerInfo::mInstance;
    if (!info) return std::nullopt;
    ProtoData::TPlayer player;
    RecordVector::Set(player.mutable_pos(), info->transform()->position());
    RecordVector::Set(player.mutable_rot(), info->transform()->eulerAngles());
    player.set_health(info->hp);
    player.set_hunger(info->hunger);
    player.set_thirst(info->water);
    player.set_immunity(info->infected);
    player.set_manual(info->manual);
    return player;
}

GameSaveDirector::Hooks SceneHooks() {
    GameSaveDirector::Hooks h;
    h.SaveBagData = [] {
        if (UIBagDirector::mInstance) UIBagDirector::mInstance->SaveBagData();
    };
    h.SaveEquipmentData = [] {
        if (UIBagDirector::mInstance) UIBagDirector::mInstance->SaveEquipmentData();
    };
    h.FileNameInput = [] {
        auto* hud = UIGameDirector::mInstance;
        return hud && hud->tips_inputFieldIF ? hud->tips_inputFieldIF->text() : std::string();
    };
    h.DayText = [] { return HudText(&UIGameDirector::dayT); };
    h.ClockText = [] { return HudText(&UIGameDirector::timeT); };
    h.RefreshPanelText = [](const std::string& text) {
        if (RefreshPanelFadeIn::mInstance) RefreshPanelFadeIn::mInstance->ChangeTextExtra(text);
    };
    h.SceneItemRecords = [] {
        // SceneItemSave has to run before the dictionary is returned, so that the records come
        // from this save.
        MySceneManager::SceneItemSave();
        return MySceneManager::SceneItemDataSaveDic;
    };
    h.PlayerRecord = PlayerRecord;
    h.SaveWeather = [] {
        if (SceneWeatherControl::mInstance) SceneWeatherControl::mInstance->Save();
    };
    h.SaveAfflictions = [] {
        auto* player = engine::GameObject::FindWithTag("Player");
        if (auto* debuffs = player ? player->GetComponent<DeBuffControl>() : nullptr) debuffs->Save();
    };
    h.SaveLetters = [] {
        if (LetterManager::mInstance) LetterManager::mInstance->Save();
    };
    h.SaveLetterFile = [] {
        if (UINotebookDirector::mInstance) UINotebookDirector::mInstance->LetterGameSaving();
    };
    // A scene without a SceneItemInit counts as ready; otherwise a caller waiting for the world
    // would wait forever.
    h.WorldReady = [] { return !SceneItemInit::mInstance || SceneItemInit::mInstance->IsWorldReady(); };
    return h;
}

}  // namespace

void BuildSaving() {
    // Set before the component is created, so the hooks are in place from its first moment. The
    // table is static and this replaces it whole.
    GameSaveDirector::hooks = SceneHooks();
    engine::GameObject::Create("GameSaveDirector")->AddComponent<GameSaveDirector>();
}

}  // namespace content::playerinfo
