/*
 * Checks that cars survive a save and a restore, and what they fall back to when the saved data is
 * damaged. Save raises the event that makes the living cars write their records into the static
 * dictionary, and RecordOf reads a car's own record. Restore then creates a fresh car from the
 * template and hands it the special id and the state text. The dictionary must hold the record
 * before Restore is called, because part of the state comes from there and not from the text.
 */
#include <gtest/gtest.h>

#include <regex>

#include "CarFixture.h"
#include "engine/Log.h"

namespace {

class CarSaveTest : public CarTest {
protected:
    // The dictionary is emptied before the event is raised, so afterwards it holds just what this
    // save wrote and its size tells how many cars answered.
    static void Save() {
        GameSaveDirector::save_SpecialDic.clear();
        GameSaveDirector::SaveDataPost_Car.Raise();
    }
    static std::shared_ptr<ProtoData::SpecialData> RecordOf(const CarBaseLogic* car) {
        return car->GetComponent<CarSaveDataControl>()->m_specialData;
    }
    // As the restore brings a saved car back: from its template, then its record.
    CarBaseLogic* Restore(const std::string& id, const std::string& specialId, const std::string& data) {
        auto original = engine::Resources::Load<engine::ObjectTemplate>(
            SceneItemControl::TemplatePath(SceneItemType::car, Row(id).name()));
        // Starts at the origin, 5 above the floor, away from the saved places, so a car found at
        // its old position must have got it from the record.
        auto* go = original->Instantiate(engine::Vector3(0, kFloor + 5, 0), engine::Math::Identity);
        go->GetComponent<CarSaveDataControl>()->Init_Old(std::stoi(id), specialId, data);
        return go->GetComponent<CarBaseLogic>();
    }
};

TEST_F(CarSaveTest, SpecialIdsAreFourDigitsAndNeverShared) {
    std::set<std::string> ids;
    const std::regex form("600101_[0-9]{4}");
    for (int i = 0; i < 40; ++i) {
        CarBaseLogic* car = Spawn("600101", {float(i) * 6.0f, kFloor + 0.5f, 40});
        const std::string special = RecordOf(car)->specialid();
        EXPECT_TRUE(std::regex_match(special, form)) << special;
        // Skips the six digits of the id and the underscore: "600101_1234" leaves "1234".
        EXPECT_NE(special.substr(7), "9999");
        EXPECT_TRUE(ids.insert(special).second) << special;
    }
}

// A driven and a parked car are saved with "drive,oil,durability" and come back as they were:
// the player in the driven one, fuel and durability from the record.
TEST_F(CarSaveTest, SaveLeaveAndContinue) {
    CarBaseLogic* driven = Spawn("600101", {0, kFloor + 0.5f, 6});
    CarBaseLogic* parked = Spawn("600201", {20, kFloor + 0.5f, 6}, 45.0f);
    StepSeconds(3.5f);
    driven->StartDrive();
    driven->m_carData->set_oilmass(41);
    driven->m_carData->set_durable(73);
    parked->m_carData->set_oilmass(57);
    parked->m_carData->set_durable(0);
    Step();
    Save();
    ASSERT_EQ(GameSaveDirector::save_SpecialDic.size(), 2u);
    // Copies of the records, not pointers to them, so the values stay fixed while the cars are
    // destroyed and saved again.
    auto drivenRecord = *RecordOf(driven);
    auto parkedRecord = *RecordOf(parked);
    EXPECT_EQ(drivenRecord.data(), "1,41,73");
    EXPECT_EQ(drivenRecord.dur(), 73);
    EXPECT_FALSE(drivenRecord.isbreak());
    EXPECT_EQ(parkedRecord.data(), "0,57,0");
    EXPECT_TRUE(parkedRecord.isbreak());
    EXPECT_NEAR(parkedRecord.pos().x(), 20.0f, 0.05f);
    EXPECT_NEAR(parkedRecord.rot().y(), 45.0f, 0.5f);

    // Leave: the cars go, the saved dictionary stays.
    driven->EndDrive();
    // Copied before the cars are destroyed and put back after the frame in which they go, so that
    // their removal can't affect what the restore reads. The copy shares its records with the
    // original.
    auto saved = GameSaveDirector::save_SpecialDic;
    engine::Object::Destroy(driven->gameObject());
    engine::Object::Destroy(parked->gameObject());
    Step();
    GameSaveDirector::save_SpecialDic = saved;

    CarBaseLogic* back = Restore("600101", drivenRecord.specialid(), drivenRecord.data());
    CarBaseLogic* wreck = Restore("600201", parkedRecord.specialid(), parkedRecord.data());
    EXPECT_TRUE(back->IsDrive);
    EXPECT_EQ(info->cur_carBase.get(), back);
    EXPECT_EQ(player->transform()->parent(), back->setObj->transform());
    EXPECT_EQ(back->m_carData->oilmass(), 41);
    EXPECT_EQ(back->m_carData->durable(), 73);
    EXPECT_EQ(wreck->m_carData->oilmass(), 57);
    EXPECT_TRUE(wreck->IsCarBlast);
    EXPECT_NE(wreck->transform()->Find(CarBaseLogic::kFireName), nullptr);
    EXPECT_NEAR(wreck->transform()->position().x, 20.0f, 0.05f);
    Step();
    Save();
    // A restored car must keep its old special id; with a new one, later saves would no longer
    // match the record it came from.
    EXPECT_EQ(RecordOf(back)->specialid(), drivenRecord.specialid());
    EXPECT_EQ(GameSaveDirector::save_SpecialDic.size(), 2u);
    // A destroyed car is no longer saved.
    engine::Object::Destroy(wreck->gameObject());
    // Destroy is not immediate, so a frame has to pass before the save, or the wreck could still
    // answer it.
    Step();
    Save();
    EXPECT_EQ(GameSaveDirector::save_SpecialDic.size(), 1u);
}

// The third field is not read: the durability comes from the record. A damaged state or a missing
// record gives the table's values and a log line.
TEST_F(CarSaveTest, DamagedRecordsRestoreWithTableValues) {
    const auto& row = Row("600201");
    // In the first case the text says 80 and the record 64, so a result of 64 shows which one is
    // used. With "0,x7,80" only the fuel is unreadable, yet the durability falls back to the table
    // too. In the last case the text is sound, but without a record its 57 is not used either.
    struct Case {
        const char* data;
        bool inDictionary;
        int oil, durable;
        bool logged;
    } cases[] = {
        {"0,57,80", true, 57, 64, false},
        {"", true, row.oilmass(), row.durable(), true},
        {"0", true, row.oilmass(), row.durable(), true},
        {"0,x7,80", true, row.oilmass(), row.durable(), true},
        {"y,57,80", true, row.oilmass(), row.durable(), true},
        {"0,57,80", false, row.oilmass(), row.durable(), true},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Gives each case its own id, from 600201_1000 to 600201_1005.
        const std::string special = "600201_" + std::to_string(1000 + n++);
        GameSaveDirector::save_SpecialDic.clear();
        if (c.inDictionary) {
            auto record = std::make_shared<ProtoData::SpecialData>();
            record->set_specialid(special);
            record->set_dur(64);
            record->set_data(c.data);
            // Only the height is set, which leaves x and z at 0. Calling mutable_rot is enough to
            // make the rotation present in the message, with all its fields at 0.
            record->mutable_pos()->set_y(kFloor + 1);
            record->mutable_rot();
            GameSaveDirector::save_SpecialDic[special] = record;
        }
        // Cleared before each restore, so a line logged by an earlier case can't satisfy this one.
        engine::Log::Clear();
        CarBaseLogic* car = Restore("600201", special, c.data);
        EXPECT_EQ(car->m_carData->oilmass(), c.oil) << c.data;
        EXPECT_EQ(car->m_carData->durable(), c.durable) << c.data;
        EXPECT_FALSE(car->IsDrive) << c.data;
        EXPECT_EQ(engine::Log::Contains("as the table has it"), c.logged) << c.data;
        // Removed at once, without a frame in between, so the next car doesn't appear inside this
        // one.
        engine::Object::DestroyImmediate(car->gameObject());
    }
}

}  // namespace
