#pragma once
#include <cmath>
#include <string>

#include "content/scenes/playerinfo/Npcs.h"
#include "content/templates/NpcTemplates.h"
#include "creatures/NPCBag.h"
#include "creatures/NPCBase.h"
#include "data/GameSaveDirector.h"
#include "inventory/UINPCDirector.h"
#include "tests/inventory/BagFixture.h"
#include "world/SceneWeatherControl.h"

// The bag screen's scene with the NPC screen, a clock that stands still until a test moves it, and
// the three shipped NPCs 20 m ahead of the player, 20 m apart. Records for a continued game go
// into GameSaveDirector::save_NPCDic before the scene is built.
class NPCTest : public BagTest {
protected:
    void SetUp() override {
        BagTest::SetUp();
        content::RegisterNpcTemplates();
        GameSaveDirector::save_NPCDic.clear();
    }
    void TearDown() override {
        GameSaveDirector::save_NPCDic.clear();
        BagTest::TearDown();
    }

    void BuildMore() override {
        weather = engine::GameObject::Create("Weather")->AddComponent<SceneWeatherControl>();
        weather->SPEED = 0.0f;
        content::playerinfo::BuildNPCScreen();
        auto* places = engine::GameObject::Create("NPCPlaces");
        float x = 0.0f;
        for (const char* id : {"1001", "1002", "1003"}) {
            auto* spot = engine::GameObject::Create(id);
            spot->transform()->SetParent(places->transform(), false);
            spot->transform()->SetPosition({x, 0.0f, 20.0f});
            x += 20.0f;
        }
        content::playerinfo::BuildNPCs();
    }

    // The scene, alive and with every NPC's record filled.
    void Build(float hour = 8.5f) {
        BuildScene();
        weather->Current_Time = hour;
        Step(2);
        screen = UINPCDirector::mInstance;
        ASSERT_NE(screen, nullptr);
        for (const char* id : {"1001", "1002", "1003"}) ASSERT_TRUE(Npc(id)->is_initDatFinish) << id;
    }

    static NPCBase* Npc(const std::string& id) {
        auto* spot = engine::GameObject::Find("/NPCPlaces/" + id);
        return spot ? spot->GetComponentInChildren<NPCBase>(true) : nullptr;
    }
    static std::string BagText(const std::string& id) { return Npc(id)->m_bag->npcBagData; }
    static void SetNeeds(const std::string& id, int health, int hunger, int thirst) {
        auto& r = *Npc(id)->m_data;
        r.set_health(health);
        r.set_hunger(hunger);
        r.set_thirst(thirst);
    }

    // Into the next hour's first tenth, then into its last: one hourly tick.
    void NextHourTick() {
        const float hour = std::floor(weather->Current_Time) + 1.0f;
        weather->Current_Time = hour + 0.05f;
        Step();
        weather->Current_Time = hour + 0.95f;
        Step();
    }

    static std::shared_ptr<ProtoData::NPC> Record(const std::string& id, int health, int hunger, int thirst,
                                                  const std::string& bagText, bool dead = false) {
        auto r = std::make_shared<ProtoData::NPC>();
        r->set_npcid(id);
        r->set_health(health);
        r->set_hunger(hunger);
        r->set_thirst(thirst);
        r->set_bagdata(bagText);
        r->set_die(dead);
        return r;
    }

    SceneWeatherControl* weather = nullptr;
    UINPCDirector* screen = nullptr;
};
