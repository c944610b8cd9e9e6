/*
 * Builds a small weather scene for tests and keeps plain pointers to its components, so a test can
 * set and read their fields directly. A test that cares about the game file calls UseGameFile
 * first; BuildScene otherwise takes file 1 without a directory entry. BuildScene then creates and
 * links the objects, closes the build and runs one frame. The string helpers read active flags and
 * text from those objects, so they work only after BuildScene.
 */
#pragma once
#include <string>

#include "creatures/ZombieIncident.h"
#include "data/UserDataControl.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/NoiseAndGrain.h"
#include "engine/ui/Text.h"
#include "player/AttributesManager.h"
#include "player/CharacterMotor.h"
#include "tests/support/EngineTest.h"
#include "ui/UIGameDirector.h"
#include "world/EnviromentIncident.h"
#include "world/EnviromentSoundManager.h"
#include "world/SceneWeatherControl.h"

namespace weathertest {

// The clock with what it reaches: a camera under a parent, the player's motor, the sun, the rain
// effect, the ambient loops, the radiation parent, the creature relay and a bare tip line.
class WeatherTest : public testsupport::EngineTest {
protected:
    // Makes `index` the current game file; with `saved` it also gets a directory entry, so the
    // scene continues it.
    void UseGameFile(int index, bool saved) {
        // The store outlives scenes, as in the game.
        store = UserDataControl::mInstance;
        if (!store) store = engine::GameObject::Create("UserDataControl")->AddComponent<UserDataControl>();
        store->mGameSystem.set_currentindex(index);
        if (!saved) return;
        // The map holds just this one entry, under the same index that the entry itself carries.
        SaveDic<int, ProtoData::GameFile> files;
        auto entry = std::make_shared<ProtoData::GameFile>();
        entry->set_index_(index);
        entry->set_actived(true);
        files[index] = entry;
        store->UpdateAllGameFile(files);
    }

    void BuildScene() {
        // A non-null store means the test has already chosen its game file, so UseGameFile(3,
        // true) before this call keeps file 3.
        if (!store) UseGameFile(1, false);
        engine().BeginBuild();
        attributes = engine::GameObject::Create("AttributesManager")->AddComponent<AttributesManager>();
        auto* rig = engine::GameObject::Create("CameraParent");
        auto* camObj = engine::GameObject::Create("Camera");
        camObj->tag = "MainCamera";
        // The rain test expects the rain effect to end up under the camera's parent, so the camera
        // can't be a root object.
        camObj->transform()->SetParent(rig->transform(), false);
        cam = camObj->AddComponent<engine::Camera>();
        noise = camObj->AddComponent<engine::NoiseAndGrain>();
        noise->SetEnabled(false);
        player = engine::GameObject::Create("Player");
        player->tag = "Player";
        motor = player->AddComponent<CharacterMotor>();
        // The clock reads the motor's water state; the motor itself stays still.
        motor->SetEnabled(false);

        auto* hudObj = engine::GameObject::Create("UIGameDirector");
        hud = hudObj->AddComponent<UIGameDirector>();
        hud->tipInGame = engine::GameObject::Create("TipInGame");
        auto* label = engine::GameObject::Create("Text");
        label->transform()->SetParent(hud->tipInGame->transform(), false);
        // The text has to sit on the first child of the tip object, because TipLine reads
        // GetChild(0).
        label->AddComponent<engine::Text>();

        auto* soundObj = engine::GameObject::Create("EnviromentSoundManager");
        sounds = soundObj->AddComponent<EnviromentSoundManager>();
        // Bare objects are enough for the loops: AmbientSet looks only at their active flags.
        sounds->sound_Day = engine::GameObject::Create("Day");
        sounds->sound_Night = engine::GameObject::Create("Night");
        sounds->sound_DeepNight = engine::GameObject::Create("DeepNight");

        zombies = engine::GameObject::Create("ZombieIncident")->AddComponent<ZombieIncident>();
        auto* weatherObj = engine::GameObject::Create("SceneWeatherControl");
        weather = weatherObj->AddComponent<SceneWeatherControl>();
        incidents = weatherObj->AddComponent<EnviromentIncident>();
        auto* sun = engine::GameObject::Create("Sun");
        weather->light = sun->AddComponent<engine::Light>();
        weather->lightRain = engine::GameObject::Create("LightRain");
        // Starts inactive, so a test that finds it active knows that the running weather switched
        // it on.
        weather->lightRain->SetActive(false);
        weather->areaRadiationParent = engine::GameObject::Create("AreaRadiationParent");
        engine().EndBuild();
        // The fields above are all set before this first frame. Tests therefore begin 0.02 s into
        // the clock, not at zero.
        Step(1, 0.02f);
    }

    // Gives "" for a hidden tip line and also for a visible one without text, so a test can't tell
    // the two apart.
    std::string TipLine() const {
        if (!hud->tipInGame->activeSelf()) return "";
        return hud->tipInGame->transform()->GetChild(0)->GetComponent<engine::Text>()->text;
    }

    // Which ambient loop plays: "day", "night", "deep" or "" for none.
    std::string AmbientSet() const {
        // The order decides when more than one loop is active: day hides night, and night hides
        // deep night.
        if (sounds->sound_Day->activeSelf()) return "day";
        if (sounds->sound_Night->activeSelf()) return "night";
        if (sounds->sound_DeepNight->activeSelf()) return "deep";
        return "";
    }

    // Set by UseGameFile; the pointers below it stay null until BuildScene.
    UserDataControl* store = nullptr;
    AttributesManager* attributes = nullptr;
    engine::Camera* cam = nullptr;
    engine::NoiseAndGrain* noise = nullptr;
    engine::GameObject* player = nullptr;
    CharacterMotor* motor = nullptr;
    UIGameDirector* hud = nullptr;
    EnviromentSoundManager* sounds = nullptr;
    ZombieIncident* zombies = nullptr;
    SceneWeatherControl* weather = nullptr;
    EnviromentIncident* incidents = nullptr;
};

}  // namespace weathertest
