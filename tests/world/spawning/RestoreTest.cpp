/*
 * Writes save data, either through a real save or by hand, starts the scene again and checks what
 * it rebuilds from the records. Items come back from a dictionary with counted keys, cars and
 * installations from one keyed by special id. Records made by hand must be stored and the game
 * file marked before Play, as the scene chooses between restoring and a new game when it starts.
 * The later tests cover damaged records, a save asked for too early and the pace of the restore.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <limits>

#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "tests/world/spawning/SpawnFixture.h"
#include "world/CampfireLogic.h"
#include "world/InstallSaveDataControl.h"
#include "world/SceneItemTableFill.h"

namespace {

class RestoreTest : public SpawnTest {
protected:
    // A campfire placed as the install ray places one.
    void Install(int id, engine::Vector3 at) {
        auto record = SceneItemTableFill::CreateFromTable(id, SceneItemType::tool);
        auto original = engine::Resources::Load<engine::ObjectTemplate>(
            SceneItemControl::TemplatePath(SceneItemType::tool, record->GetProperty()->name));
        ASSERT_NE(original, nullptr);
        auto* go = original->Instantiate(at, engine::Math::Identity);
        auto* control = go->GetComponent<SceneItemControl>();
        control->InitItem(id, SceneItemType::tool, *record->GetProperty());
        // Marks the campfire as installed, which keeps it out of the tool list and the item save;
        // its record goes with the special data set up below.
        control->InitType = SceneItemControl::InitType_Installed;
        go->AddComponent<CampfireLogic>();
        go->AddComponent<InstallSaveDataControl>()->Init_New(std::to_string(id), at, {}, "Campfire");
    }

    // True means that the request was taken, not that the data is written: while the world is
    // being built the save is held back.
    static bool Save() { return GameSaveDirector::mInstance->SaveDataAfterSeconds(); }

    // A game file that has been saved once, so the scene restores it.
    static void MarkSaved() {
        // Needed only for records written by hand. The round-trip test makes a real save, and its
        // second Play restores without this.
        SaveDic<int, ProtoData::GameFile> dic;
        dic[1] = std::make_shared<ProtoData::GameFile>();
        dic[1]->set_index_(1);
        dic[1]->set_actived(true);
        GameDataKit::UpdateAllGameFileDictionary(dic);
    }

    static ProtoData::pVector3 V(float x, float y, float z) {
        ProtoData::pVector3 v;
        v.set_x(x);
        v.set_y(y);
        v.set_z(z);
        return v;
    }
};

TEST_F(RestoreTest, SaveLeaveAndContinueGivesBackTheSameItemsCarsAndInstallations) {
    const ItemType kinds[] = {ItemType::drug, ItemType::food, ItemType::tool, ItemType::staff, ItemType::car};
    for (int i = 0; i < 5; ++i) {
        Point p;
        p.type = kinds[i];
        // The points are 20 apart with boxes of 8, so the things of different kinds do not mix.
        p.position = {-40.0f + 20.0f * static_cast<float>(i), 0.0f, 0.0f};
        p.numberMin = p.numberMax = 2;
        p.box = {8.0f, 8.0f};
        points.push_back(p);
    }
    Play();
    StepUntilReady();
    Install(500602, {30, 0.3f, 30});
    // A car saved while still falling would come back at a height it does not keep, and the
    // positions below would not agree.
    StepSeconds(12.0f);  // the cars settle
    ASSERT_TRUE(Save());
    // The dictionaries are copied here, so the second save cannot replace the entries that the
    // loops below compare with.
    const auto items = GameDataKit::GetSceneItemDictionary();
    const auto specials = GameDataKit::GetAllSpecialDataDictionary();
    // Five points make ten things. The two cars are not listed, which leaves 8 items, and with the
    // campfire they make the 3 special records.
    ASSERT_EQ(items.size(), 8u);
    ASSERT_EQ(specials.size(), 3u);

    Play();
    StepUntilReady();
    EXPECT_EQ(Cars().size(), 2u);
    // Off while a car was put back, on again since the player is not driving.
    EXPECT_TRUE(player->GetComponent<engine::CharacterController>()->enabled());
    EXPECT_TRUE(player->GetComponentInChildren<engine::SphereCollider>()->enabled());
    ASSERT_TRUE(Save());
    const auto itemsAgain = GameDataKit::GetSceneItemDictionary();
    const auto specialsAgain = GameDataKit::GetAllSpecialDataDictionary();
    ASSERT_EQ(itemsAgain.size(), items.size());
    // The keys are only a count made at each save, so comparing by key also requires the restore
    // to keep the order of the items.
    for (const auto& [key, r] : items) {
        const auto& again = *itemsAgain.at(key);
        EXPECT_EQ(again.id(), r->id());
        EXPECT_EQ(again.dur(), r->dur());
        EXPECT_EQ(again.specialid(), "empty");
        EXPECT_NEAR(again.pos().x(), r->pos().x(), 1e-3);
        EXPECT_NEAR(again.pos().y(), r->pos().y(), 1e-3);
        EXPECT_NEAR(again.rot().y(), r->rot().y(), 1e-2);
    }
    ASSERT_EQ(specialsAgain.size(), specials.size());
    // These are keyed by special id, so each car and installation must keep its id over the
    // restart. The position gets a wider tolerance than the items have, and height is left out.
    for (const auto& [key, r] : specials) {
        ASSERT_EQ(specialsAgain.count(key), 1u) << key;
        const auto& again = *specialsAgain.at(key);
        EXPECT_EQ(again.dur(), r->dur()) << key;
        EXPECT_EQ(again.data(), r->data()) << key;
        EXPECT_EQ(again.isbreak(), r->isbreak()) << key;
        EXPECT_NEAR(again.pos().x(), r->pos().x(), 0.05) << key;
        EXPECT_NEAR(again.pos().z(), r->pos().z(), 0.05) << key;
    }
    // The campfire is installed again: no pick-up, its logic, its name.
    int installed = 0;
    for (auto* save : AllOf<InstallSaveDataControl>()) {
        ++installed;
        EXPECT_EQ(save->name, "Campfire");
        EXPECT_NE(save->GetComponent<CampfireLogic>(), nullptr);
        EXPECT_EQ(save->GetComponent<SceneItemControl>()->InitType, SceneItemControl::InitType_Installed);
        EXPECT_EQ(save->m_specialData->data(), "0");
    }
    EXPECT_EQ(installed, 1);
    // Just the two from the spawn point: the campfire is a tool as well, but an installed one is
    // not listed.
    EXPECT_EQ(MySceneManager::SceneItemList_Tool.size(), 2u);
}

TEST_F(RestoreTest, DamagedRecordsAreSkippedWithALineAndTheRestRestores) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Taken from the loaded table, so the good record has an id that surely exists there.
    const std::string food = GameDataKit::GetFoodDictionary().begin()->first;
    struct ItemCase {
        int id;
        ProtoData::pVector3 pos;
        const char* line;  // empty: restored
    };
    // One good record is followed by an unknown id, a NaN in x and an infinity in y, so each
    // reason for skipping a record stands alone.
    const ItemCase itemCases[] = {
        {std::stoi(food), V(1, 0.2f, 1), ""},
        {299999, V(2, 0.2f, 2), "item id 299999 is not in the item table"},
        {std::stoi(food), V(nan, 0.2f, 3), "not a finite number"},
        {std::stoi(food), V(4, std::numeric_limits<float>::infinity(), 4), "not a finite number"},
    };
    SaveDic<int, ProtoData::SceneItemDataSave> items;
    for (const auto& c : itemCases) {
        auto r = std::make_shared<ProtoData::SceneItemDataSave>();
        r->set_id(c.id);
        *r->mutable_pos() = c.pos;
        *r->mutable_rot() = V(0, 0, 0);
        r->set_dur(50);
        r->set_specialid("empty");
        // The size is read before the new entry goes in, which gives the keys 0, 1, 2 and 3.
        items[static_cast<int>(items.size())] = r;
    }
    GameDataKit::UpdateAllSceneItem(items);

    struct SpecialCase {
        const char* id;
        ProtoData::pVector3 pos;
        const char* line;
    };
    // A usable special id here is a six-digit item id, an underscore and a number. The bad ones
    // lack the second half, have a letter among the digits, name an unknown item or carry a NaN
    // height.
    const SpecialCase specialCases[] = {
        {"500602_0001", V(5, 0.3f, 5), ""},
        {"50060", V(6, 0.3f, 6), "\"50060\" is not restored"},
        {"50x602_0003", V(7, 0.3f, 7), "\"50x602_0003\" is not restored"},
        {"599999_0004", V(8, 0.3f, 8), "item id 599999 is not in the item table"},
        {"500602_0005", V(9, nan, 9), "\"500602_0005\" is not restored: its position"},
    };
    SaveDic<std::string, ProtoData::SpecialData> specials;
    for (const auto& c : specialCases) {
        auto r = std::make_shared<ProtoData::SpecialData>();
        r->set_specialid(c.id);
        *r->mutable_pos() = c.pos;
        *r->mutable_rot() = V(0, 0, 0);
        r->set_data("1");
        specials[c.id] = r;
    }
    GameDataKit::UpdateAllSpecialItem(specials);
    MarkSaved();

    Play();
    StepUntilReady();
    // One food item and one installation show that the damaged records left nothing half made
    // behind; the log lines further down show why each was dropped.
    ASSERT_EQ(MySceneManager::SceneItemList_Food.size(), 1u);
    // The 50 written to the record must win over what the item table gives.
    EXPECT_EQ(MySceneManager::SceneItemList_Food[0]->sceneItem->GetProperty()->durability, 50);
    const auto installed = AllOf<InstallSaveDataControl>();
    ASSERT_EQ(installed.size(), 1u);
    EXPECT_EQ(installed[0]->m_specialData->specialid(), "500602_0001");
    EXPECT_EQ(installed[0]->m_specialData->data(), "1");
    for (const auto& c : itemCases)
        if (*c.line) {
            EXPECT_TRUE(engine::Log::Contains(c.line)) << c.line;
        }
    for (const auto& c : specialCases)
        if (*c.line) {
            EXPECT_TRUE(engine::Log::Contains(c.line)) << c.line;
        }
}

TEST_F(RestoreTest, ASaveInTheFirstFramesWaitsForTheWholeWorld) {
    const std::string food = GameDataKit::GetFoodDictionary().begin()->first;
    SaveDic<int, ProtoData::SceneItemDataSave> items;
    // Enough items that a save during the first frames could catch an unfinished world.
    for (int i = 0; i < 30; ++i) {
        auto r = std::make_shared<ProtoData::SceneItemDataSave>();
        r->set_id(std::stoi(food));
        *r->mutable_pos() = V(static_cast<float>(i), 0.2f, 0);
        *r->mutable_rot() = V(0, 0, 0);
        r->set_specialid("empty");
        items[i] = r;
    }
    GameDataKit::UpdateAllSceneItem(items);
    SaveDic<std::string, ProtoData::SpecialData> specials;
    auto fire = std::make_shared<ProtoData::SpecialData>();
    // Special records return only after ten frames, so a save written earlier would lose this
    // campfire.
    fire->set_specialid("500602_0007");
    *fire->mutable_pos() = V(3, 0.3f, 3);
    *fire->mutable_rot() = V(0, 0, 0);
    specials[fire->specialid()] = fire;
    GameDataKit::UpdateAllSpecialItem(specials);
    MarkSaved();

    Play();
    // Asked for right after the start; it is accepted and then waits.
    EXPECT_TRUE(Save());
    Step(3);
    EXPECT_EQ(GameDataKit::GetSceneItemDictionary().size(), 30u);  // the old file, untouched so far
    StepUntilReady();
    // One frame more after the world is ready, for the waiting save to be written. The counts
    // below then show that it holds the whole world.
    Step();
    EXPECT_EQ(GameDataKit::GetSceneItemDictionary().size(), 30u);
    EXPECT_EQ(GameDataKit::GetAllSpecialDataDictionary().count("500602_0007"), 1u);
    // The counts alone would also hold if no save had been tried, so the log line proves that it
    // was held back.
    EXPECT_TRUE(engine::Log::Contains("the save waits until the world is built"));
}

TEST_F(RestoreTest, SpecialRecordsComeBackTenAFrameAfterTenFrames) {
    SaveDic<std::string, ProtoData::SpecialData> specials;
    for (int i = 0; i < 25; ++i) {
        auto r = std::make_shared<ProtoData::SpecialData>();
        // The number is padded to four digits, from 500603_0000 to 500603_0024. It has to differ
        // for each record because it is also the dictionary key.
        r->set_specialid(fmt::format("500603_{:04d}", i));
        *r->mutable_pos() = V(static_cast<float>(2 * i), 0.3f, 20);
        *r->mutable_rot() = V(0, 0, 0);
        specials[r->specialid()] = r;
    }
    GameDataKit::UpdateAllSpecialItem(specials);
    MarkSaved();
    Play();
    std::vector<size_t> restored;
    for (int frame = 0; frame < 14; ++frame) {
        // Counted before the step, so entry n is the state after n frames.
        restored.push_back(AllOf<InstallSaveDataControl>().size());
        Step();
    }
    // Entries 0 to 9 are the wait. Then 10, 10 and 5 come back in three frames, and the last entry
    // shows that nothing is added after the 25th.
    const std::vector<size_t> expected{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 20, 25, 25};
    EXPECT_EQ(restored, expected);
    EXPECT_TRUE(init->IsWorldReady());
    for (auto* save : AllOf<InstallSaveDataControl>()) EXPECT_EQ(save->name, "Sandbag");
}

}  // namespace
