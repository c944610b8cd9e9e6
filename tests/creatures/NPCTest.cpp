#include <string>
#include <vector>

#include "creatures/NPCUI.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "tests/inventory/NPCFixture.h"

namespace {

using Items = std::vector<NPCBag::MyItem>;

TEST_F(NPCTest, BagTextSkipsMalformedEntries) {
    struct Case {
        const char* text;
        std::vector<std::string> ids;  // what is read, in order
    } cases[] = {
        {"", {}},
        {"2,200101,999;1,100101,80;", {"200101", "100101"}},
        {"2,200101,999;1,100101,80", {"200101"}},  // the unclosed last entry is never read
        {"2,200101;1,100101,80;", {"100101"}},     // a missing field
        {"x,200101,999;2,200102,9a;3,200103,50;", {"200103"}},
        {"2,999999,999;2,200102,999;", {"200102"}},  // an id no table knows
        {"0,200101,999;-1,200102,999;1,200103,5,7;", {}},
        {";;1,200101,40;", {"200101"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> ids;
        for (const auto& item : NPCBag::Parse(c.text)) ids.push_back(item.id);
        EXPECT_EQ(ids, c.ids) << c.text;
    }
    const auto items = NPCBag::Parse("3,200103,45;");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].number, 3);
    EXPECT_EQ(items[0].freshness, 45);
    EXPECT_TRUE(engine::Log::Contains("is skipped"));
    EXPECT_EQ(NPCBag::Write({{2, "200101", 999}, {1, "100101", 80}}), "2,200101,999;1,100101,80;");
}

TEST_F(NPCTest, NewNPCsStartFullWithTheDefaultBag) {
    Build();
    for (const char* id : {"1001", "1002", "1003"}) {
        EXPECT_EQ(Npc(id)->m_data->health(), 100);
        EXPECT_EQ(Npc(id)->m_data->npcid(), id);
        EXPECT_EQ(BagText(id), "2,200101,999;2,200102,999;");
    }
    EXPECT_EQ(Npc("1002")->m_data->name(), "医生");  // the language setting is Chinese by default
}

// Bread feeds 25 hunger and no thirst, water 30 thirst and no hunger, a bandage heals 10.
TEST_F(NPCTest, HourlyTickTable) {
    Build();
    struct Case {
        int health, hunger, thirst;
        const char* bag;
        int health_after, hunger_after, thirst_after;
        const char* bag_after;
    } cases[] = {
        {100, 100, 100, "", 100, 90, 90, ""},
        {100, 5, 60, "", 90, 0, 50, ""},  // hunger stops at 0, health pays
        {50, 0, 0, "", 40, 0, 0, ""},
        {100, 41, 90, "2,200101,999;", 100, 31, 80, "2,200101,999;"},  // 31: above the line
        {100, 40, 90, "2,200101,999;", 100, 55, 80, "1,200101,999;"},  // 30: one bread
        // Bread to 55, beans to 85; the last bread finds hunger above 79 and stays.
        {100, 40, 90, "1,200101,999;1,200103,999;1,200101,999;", 100, 85, 85, "1,200101,999;"},
        // Thirst at 30: water comes only from a food with thirst.
        {100, 100, 40, "1,200101,999;1,200102,999;", 100, 90, 60, "1,200101,999;"},
        // Health 30 after the tick: one unit of each drug entry, while health is at most 79.
        {40, 0, 100, "2,100101,999;1,100102,999;", 55, 0, 90, "1,100101,999;"},
        // Values may pass 100.
        {100, 100, 40, "1,200103,999;", 100, 120, 35, ""},
    };
    for (const auto& c : cases) {
        SetNeeds("1001", c.health, c.hunger, c.thirst);
        Npc("1001")->m_bag->npcBagData = c.bag;
        NextHourTick();
        const auto& r = *Npc("1001")->m_data;
        EXPECT_EQ(r.health(), c.health_after)
            << c.health << " " << c.hunger << " " << c.thirst << " " << c.bag;
        EXPECT_EQ(r.hunger(), c.hunger_after) << c.hunger << " " << c.bag;
        EXPECT_EQ(r.thirst(), c.thirst_after) << c.thirst << " " << c.bag;
        EXPECT_EQ(BagText("1001"), c.bag_after) << c.bag;
    }
}

TEST_F(NPCTest, OneTickAnHourArmedInItsFirstTenth) {
    Build(14.3f);
    weather->Current_Time = 14.95f;
    Step();
    EXPECT_EQ(Npc("1003")->m_data->hunger(), 100);  // not armed since 14.30
    weather->Current_Time = 15.02f;
    Step();
    weather->Current_Time = 15.93f;
    Step();
    weather->Current_Time = 15.97f;
    Step();
    EXPECT_EQ(Npc("1003")->m_data->hunger(), 90);
}

TEST_F(NPCTest, DeathHidesTheNPCAndLeavesAnotherNPCsScreenOpen) {
    Build();
    screen->ShowNPCUI(Npc("1002"));
    hud->ToNPCView();
    SetNeeds("1001", 10, 0, 50);
    Npc("1001")->m_bag->npcBagData.clear();
    NextHourTick();
    EXPECT_EQ(Npc("1001")->m_data->health(), 0);
    Step();
    EXPECT_TRUE(Npc("1001")->m_data->die());
    EXPECT_TRUE(engine::Log::Contains(" npc dead"));
    EXPECT_FALSE(Npc("1001")->transform()->Find("Body")->gameObject()->activeSelf());
    EXPECT_FALSE(Npc("1001")->transform()->Find("Trigger")->gameObject()->activeSelf());
    EXPECT_EQ(screen->curNPC.get(), Npc("1002"));
    EXPECT_EQ(hud->curUIModle, UIModle::npc);
    // No more ticks for the dead.
    NextHourTick();
    EXPECT_EQ(Npc("1001")->m_data->hunger(), 0);
    EXPECT_EQ(Npc("1001")->m_data->health(), 0);

    // The current NPC's death closes its screen.
    SetNeeds("1002", 0, 0, 0);
    Step();
    EXPECT_FALSE(screen->curNPC);
    EXPECT_EQ(hud->curUIModle, UIModle::main);
}

TEST_F(NPCTest, SaveAndContinueThreeNPCs) {
    SaveGameFile({}, {});
    GameSaveDirector::save_NPCDic["1001"] = Record("1001", 70, 40, 100, "2,200101,999;oops;1,100101,80;");
    GameSaveDirector::save_NPCDic["1002"] = Record("1002", 0, 0, 0, "", true);
    // No record of 1003: it was added to the map after this game file was saved.
    Build();
    EXPECT_EQ(Npc("1001")->m_data->health(), 70);
    EXPECT_EQ(Npc("1001")->m_data->hunger(), 40);
    EXPECT_EQ(screen->NPCBagList.size(), 0u);
    screen->ShowNPCUI(Npc("1001"));
    ASSERT_EQ(screen->NPCBagList.size(), 2u);  // the malformed entry is skipped, not thrown on
    EXPECT_EQ(screen->NPCBagList[1]->fresh(), 80);
    EXPECT_TRUE(Npc("1002")->m_data->die());
    EXPECT_FALSE(Npc("1002")->transform()->Find("Body")->gameObject()->activeSelf());
    EXPECT_EQ(Npc("1003")->m_data->health(), 100);
    EXPECT_EQ(BagText("1003"), "2,200101,999;2,200102,999;");
    EXPECT_TRUE(engine::Log::Contains("holds no record of NPC 1003"));

    Npc("1003")->m_bag->npcBagData = "1,100101,999;";
    GameSaveDirector::SaveNPCData();
    const auto saved = GameDataKit::GetAllNPCDictionary();
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved.at("1001")->health(), 70);
    EXPECT_EQ(saved.at("1001")->bagdata(), "2,200101,999;oops;1,100101,80;");
    EXPECT_TRUE(saved.at("1002")->die());
    EXPECT_EQ(saved.at("1003")->bagdata(), "1,100101,999;");
    EXPECT_EQ(saved.at("1003")->npcid(), "1003");
}

TEST_F(NPCTest, WalkingInAndOutOfTheTriggerShowsAndHidesTheButton) {
    Build();
    auto* button = screen->NPCBtn->gameObject();
    EXPECT_FALSE(button->activeInHierarchy());
    hud->ToBagView();
    player->transform()->SetPosition({20.0f, 1.05f, 18.0f});
    StepSeconds(0.2f);
    EXPECT_TRUE(Npc("1002")->is_PlayerIn);
    EXPECT_EQ(screen->curNPC.get(), Npc("1002"));
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(screen->NPCNameT->text, "医生");
    hud->ToNPCView();
    EXPECT_EQ(hud->curUIModle, UIModle::npc);
    EXPECT_TRUE(screen->level1Obj->activeSelf());
    EXPECT_TRUE(screen->docterStatusNode->gameObject()->activeSelf());
    EXPECT_FALSE(screen->engineerStatusNode->gameObject()->activeSelf());

    player->transform()->SetPosition({20.0f, 1.05f, 8.0f});
    StepSeconds(0.2f);
    EXPECT_FALSE(Npc("1002")->is_PlayerIn);
    EXPECT_FALSE(screen->curNPC);
    EXPECT_FALSE(button->activeSelf());
    EXPECT_EQ(hud->curUIModle, UIModle::main);
}

TEST_F(NPCTest, TheButtonFollowsTheHeadInFrontOfTheCamera) {
    Build();
    auto* button = screen->NPCBtn->gameObject();
    auto* rect = button->GetComponent<engine::RectTransform>();
    player->transform()->SetPosition({0.0f, 1.05f, 18.0f});
    StepSeconds(0.2f);
    ASSERT_EQ(screen->curNPC.get(), Npc("1001"));
    hud->ToMainView();
    Step();
    EXPECT_TRUE(button->activeInHierarchy());
    EXPECT_NEAR(rect->anchoredPosition.x, 0.0f, 1.0f);  // straight ahead
    EXPECT_GT(rect->anchoredPosition.y, 0.0f);
    const auto ahead = rect->anchoredPosition;
    // With the NPC behind the camera the button stays where it was.
    player->transform()->SetPosition({0.0f, 1.05f, 22.5f});
    StepSeconds(0.1f);
    ASSERT_EQ(screen->curNPC.get(), Npc("1001"));
    EXPECT_EQ(rect->anchoredPosition, ahead);

    // An NPC gone from the scene hides the button instead of failing.
    engine::Object::DestroyImmediate(Npc("1001")->transform()->Find("NameFollow")->gameObject());
    Step();
    EXPECT_FALSE(button->activeSelf());
    screen->ReActive();
    Step();
    EXPECT_FALSE(button->activeSelf());
}

}  // namespace
