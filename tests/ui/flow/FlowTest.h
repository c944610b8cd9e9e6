#pragma once
#include <memory>
#include <string>
#include <vector>

#include "bat/Records.h"
#include "bat/Save.pb.h"
#include "content/Content.h"
#include "data/UserDataControl.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"
#include "ui/UIStartDirector.h"

// The shipped scenes over a save folder that the test fills first.
class FlowTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterAll();
    }

    // A fresh engine and save folder for the next case of a table, from the second case on.
    void Restart(bool& first) {
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
    }

    std::string SavePath(const std::string& name) const {
        return engine::Application::persistentDataPath() + name;
    }

    // A game system that is not a first run, so the key-value entries set before stay.
    void WriteGameSystem(int coins, int currentIndex = 0) {
        ProtoData::GameSystem system;
        system.set_coin(coins);
        system.set_currentindex(currentIndex);
        ASSERT_TRUE(engine::Files::WriteAllAtomic(SavePath("/gameSystem.dat"), Records::Write(system)));
    }

    static ProtoData::GameFile Entry(int index, bool dead, bool actived = true) {
        ProtoData::GameFile file;
        file.set_index_(index);
        file.set_actived(actived);
        file.set_dead(dead);
        file.set_filename("file_" + std::to_string(index));
        return file;
    }

    void WriteDirectory(const std::vector<ProtoData::GameFile>& files) {
        ProtoData::GameFileColl coll;
        for (const auto& f : files) *coll.add_unit() = f;
        ASSERT_TRUE(engine::Files::WriteAllAtomic(SavePath("/gameFile.dat"), Records::Write(coll)));
    }

    ProtoData::GameFileColl StoredDirectory() const {
        auto bytes = engine::Files::ReadAll(SavePath("/gameFile.dat"));
        return bytes ? Records::Parse<ProtoData::GameFileColl>(*bytes).value_or(ProtoData::GameFileColl{})
                     : ProtoData::GameFileColl{};
    }

    int StoredCoins() const {
        auto bytes = engine::Files::ReadAll(SavePath("/gameSystem.dat"));
        return bytes ? Records::Parse<ProtoData::GameSystem>(*bytes).value_or(ProtoData::GameSystem{}).coin()
                     : -1;
    }

    // Loads the start scene and waits for its menu: the tables, then the menu's half second.
    UIStartDirector* BootStartMenu() {
        engine::SceneManager::LoadScene("Start");
        for (int i = 0; i < 200 && !UIStartDirector::mInstant; ++i) Step();
        StepSeconds(0.6f);
        auto* start = UIStartDirector::mInstant;
        if (start) start->TipsAllClear();
        return start;
    }

    // The play scene of game file `index`, with the store of the start scene behind it.
    void BootPlay(int index) {
        engine::SceneManager::LoadScene("Start");
        for (int i = 0; i < 200 && !UserDataControl::isExcelLoad; ++i) Step();
        UserDataControl::mInstance->UpdateCurFileNumber(index);
        engine::SceneManager::LoadScene("PlayerInfo");
        Step(2);
    }

    static void Press(engine::Component* widget) {
        auto r = widget->GetComponent<engine::RectTransform>()->ScreenRect();
        engine::EventSystem::Click({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    }

    static engine::GameObject* At(const std::string& path) {
        auto slash = path.find('/');
        auto* root = engine::GameObject::Find(path.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        auto* t = root->transform()->Find(path.substr(slash + 1));
        return t ? t->gameObject() : nullptr;
    }

    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
};
