// Save, leave and continue with one installation of each kind.

#include <gtest/gtest.h>

#include "content/templates/InstallTemplates.h"
#include "player/CameraRayForInstallItem.h"
#include "tests/world/spawning/SpawnFixture.h"
#include "world/BarbedWireLogic.h"
#include "world/CampfireLogic.h"
#include "world/GeneratorLogic.h"
#include "world/InstallSaveDataControl.h"
#include "world/LockerLogic.h"
#include "world/PlantedSlotLogic.h"
#include "world/SandboxLogic.h"
#include "world/SpotlightLogic.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The fixture places installations without a player's press and finds them again after a reload by
// their special id, the one thing that stays the same on both sides of the save.
class InstallSaveTest : public SpawnTest {
protected:
    void SetUp() override {
        // The base fixture is set up first and the install templates are added to it, before
        // anything is placed or restored.
        SpawnTest::SetUp();
        content::RegisterInstallTemplates();
    }

    // Placed as the install ray of a held view of that name places it.
    static GameObject* Place(int id, const std::string& name, Vector3 at) {
        // The view carries the "(Clone)" ending of an instantiated object, while the name in the
        // save data comes out without it: a view "Locker(Clone)" yields "Locker". The search below
        // depends on that.
        auto* view = GameObject::Create(name + "(Clone)");
        auto* ray = view->AddComponent<CameraRayForInstallItem>();
        // No frame is stepped for the ray to find a spot, so the flag is set by hand and the
        // point, angles and item id go straight to OnInstall.
        ray->canInstall = true;
        const bool placed = ray->OnInstall(at, {0, 45, 0}, id);
        GameObject::DestroyImmediate(view);
        if (!placed) return nullptr;
        // The first object with the name is returned, so a second one of the same kind could not
        // be told from the first. Null means that the ray refused or that nothing carries the
        // name.
        for (auto* save : AllOf<InstallSaveDataControl>())
            if (save->name == name) return save->gameObject();
        return nullptr;
    }

    static bool Save() { return GameSaveDirector::mInstance->SaveDataAfterSeconds(); }

    // The search goes by special id, not by name, because a restored plot and a restored barbed
    // wire have an empty name.
    static InstallSaveDataControl* Restored(const std::string& specialID) {
        for (auto* save : AllOf<InstallSaveDataControl>())
            if (save->m_specialData->specialid() == specialID) return save;
        return nullptr;
    }
};

TEST_F(InstallSaveTest, EachKindComesBackWithItsStateAndItsBehaviour) {
    Play();
    StepUntilReady();
    struct Kind {
        int id;
        const char* name;
    };
    const Kind kinds[] = {{500702, "PlantedSlot"}, {500602, "Campfire"}, {500501, "Generator"},
                          {500601, "Locker"},      {500603, "Sandbag"},  {500502, "Spotlight"},
                          {500604, "Barbed Wire"}};
    // Special ids are plain strings and outlive the reload, unlike the object pointers of the
    // first session.
    std::map<std::string, std::string> idOf;
    float x = -60.0f;
    for (const Kind& k : kinds) {
        GameObject* go = Place(k.id, k.name, {x, 0.0f, 40.0f});
        ASSERT_NE(go, nullptr) << k.name;
        idOf[k.name] = go->GetComponent<InstallSaveDataControl>()->m_specialData->specialid();
        x += 20.0f;
    }
    // These frames let the new objects start before their state is changed. The generator also
    // starts running here, which gives the "1" expected in its saved data.
    Step(2);
    auto* fire = Restored(idOf["Campfire"])->GetComponent<CampfireLogic>();
    fire->CampfireOn();
    auto* plot = Restored(idOf["PlantedSlot"])->GetComponent<PlantedSlotLogic>();
    plot->PlanteSeed(500801);
    auto* locker = Restored(idOf["Locker"]);
    // The contents are written straight into the record, and the same text, character for
    // character, is expected after the reload.
    locker->m_specialData->set_data("0,200101,Bread,Food,2,100,0,100,0.5;");
    ASSERT_TRUE(Save());
    const auto saved = GameDataKit::GetAllSpecialDataDictionary();
    ASSERT_EQ(saved.size(), 7u);
    EXPECT_EQ(saved.at(idOf["Campfire"])->data(), "1");
    EXPECT_EQ(saved.at(idOf["Generator"])->data(), "1");
    // The plot holds a planted seed at this moment, yet its saved data is empty.
    EXPECT_EQ(saved.at(idOf["PlantedSlot"])->data(), "");

    // The second session is built from the save. From here on every object is looked up again by
    // its special id, and the pointers taken above are no longer used.
    Play();
    StepUntilReady();
    Step(15);
    // handedOn is the name the save component has after the restore. It is empty for two kinds,
    // which still have to get their data, position and logic back.
    struct Expect {
        const char* name;
        const char* handedOn;
        const char* data;
    };
    const Expect expects[] = {
        {"PlantedSlot", "", ""},         {"Campfire", "Campfire", "1"},
        {"Generator", "Generator", "1"}, {"Locker", "Locker", "0,200101,Bread,Food,2,100,0,100,0.5;"},
        {"Sandbag", "Sandbag", ""},      {"Spotlight", "Spotlight", ""},
        {"Barbed Wire", "", ""},
    };
    for (const Expect& e : expects) {
        SCOPED_TRACE(e.name);
        InstallSaveDataControl* save = Restored(idOf[e.name]);
        ASSERT_NE(save, nullptr);
        EXPECT_EQ(save->name, e.handedOn);
        EXPECT_EQ(save->m_specialData->data(), e.data);
        EXPECT_EQ(save->GetComponent<SceneItemControl>()->InitType, SceneItemControl::InitType_Installed);
        // Placing at y 0 raised the object to 0.2. A restore that raised it again would give 0.4
        // and fail here.
        EXPECT_NEAR(save->transform()->position().y, 0.2f, 0.02f);
        EXPECT_NEAR(save->transform()->eulerAngles().y, 45.0f, 0.1f);
    }
    EXPECT_TRUE(Restored(idOf["Campfire"])->GetComponent<CampfireLogic>()->isFlame);
    EXPECT_TRUE(Restored(idOf["Campfire"])->GetComponent<CampfireLogic>()->effect->activeSelf());
    EXPECT_TRUE(Restored(idOf["Generator"])->GetComponent<GeneratorLogic>()->isStart);
    EXPECT_NE(Restored(idOf["Locker"])->GetComponent<LockerLogic>(), nullptr);
    EXPECT_NE(Restored(idOf["Sandbag"])->GetComponent<SandboxLogic>(), nullptr);
    EXPECT_NE(Restored(idOf["Spotlight"])->GetComponent<SpotlightLogic>(), nullptr);
    EXPECT_NE(Restored(idOf["Barbed Wire"])->GetComponent<BarbedWireLogic>(), nullptr);
    // The plot works again, with its planted seeds gone: they are never saved.
    auto* again = Restored(idOf["PlantedSlot"])->GetComponent<PlantedSlotLogic>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->seedType.size(), 5u);
    EXPECT_EQ(again->PlantedCount(), 0);
    again->PlanteSeed(500801);
    EXPECT_EQ(again->PlantedCount(), 1);

    // Saved again under the same keys.
    ASSERT_TRUE(Save());
    // Seven records with all seven old keys among them mean that nothing was saved twice under a
    // new id and nothing was lost.
    const auto resaved = GameDataKit::GetAllSpecialDataDictionary();
    ASSERT_EQ(resaved.size(), 7u);
    for (const auto& [name, key] : idOf) EXPECT_EQ(resaved.count(key), 1u) << name;
}

}  // namespace
