/*
 * Checks how letters are laid out, found, recorded and saved. The manager keeps one state per
 * letter: "1" lies in the world, "0" has been found and "2" has not appeared yet. A test first
 * stores whatever an earlier game should have left, then calls Build, during which the states are
 * loaded. Pick-ups change the states in memory and add to the notebook; only Save writes them to
 * the preferences.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GatheringFixture.h"
#include "data/GameDataKit.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/ui/Gui.h"
#include "inventory/UINotebookDirector.h"
#include "world/LetterIconShow.h"
#include "world/LetterItemPrefab.h"
#include "world/LetterLogic.h"
#include "world/LetterManager.h"

namespace {

// Ten inactive letter spots 1 m above the floor, each with one point beside it; letter 1 lies
// 2 m ahead of the player.
class LetterTest : public GatheringTest {
protected:
    // Stored states and the game file entry must be in place before this call, since later changes
    // to them aren't read by these tests' scenes.
    void Build() {
        engine().BeginBuild();
        notebook = engine::GameObject::Create("UINotebookDirector")->AddComponent<UINotebookDirector>();
        manager = engine::GameObject::Create("LetterManager")->AddComponent<LetterManager>();
        for (int i = 0; i < LetterManager::kLetterCount; ++i) {
            auto* spot = engine::GameObject::Create(fmt::format("LetterSpot_{}", i + 1));
            spot->transform()->SetPosition({i * 10.0f, 1.0f, 2.0f});
            auto* point = engine::GameObject::Create("Point");
            point->transform()->SetParent(spot->transform(), false);
            point->transform()->SetLocalPosition({0.5f, 0.0f, 0.0f});
            spot->AddComponent<LetterLogic>()->index = i;
            // All spots start off, so an active one afterwards was switched on by the manager.
            spot->SetActive(false);
            manager->Letters_M.emplace_back(spot);
        }
        engine().EndBuild();
        Step(2);
    }

    // The directory entry is what makes game 0 a continued one. Without it, Build starts a new
    // game and ignores the stored letter states.
    void SaveGameFileEntry() {
        SaveDic<int, ProtoData::GameFile> dic;
        auto file = std::make_shared<ProtoData::GameFile>();
        file->set_index_(0);
        file->set_actived(true);
        dic[0] = file;
        GameDataKit::UpdateAllGameFileDictionary(dic);
    }

    std::vector<bool> Active() const {
        std::vector<bool> on;
        for (const auto& spot : manager->Letters_M) on.push_back(spot->activeSelf());
        return on;
    }

    engine::GameObject* LetterOf(int index) const {
        // Child 0 is the spot's own point, so a letter that has been laid is child 1. With only
        // the point there, the result is null.
        auto* spot = manager->Letters_M[index]->transform();
        return spot->childCount() > 1 ? spot->GetChild(1)->gameObject() : nullptr;
    }

    // Returns the ids in the dictionary's own order and drops the statuses. Letters picked up in
    // mixed order are still expected in ascending order.
    std::vector<std::string> Found() const {
        std::vector<std::string> ids;
        for (const auto& [id, status] : notebook->curletterStatusDic) ids.push_back(id);
        return ids;
    }

    UINotebookDirector* notebook = nullptr;
    LetterManager* manager = nullptr;
};

// The id is 10001 plus the index as a number, so index 9 gives 10010 and not a digit appended to a
// prefix.
TEST(LetterIdTest, IdsFromTenThousandAndOne) {
    EXPECT_EQ(LetterManager::LetterId(0), "10001");
    EXPECT_EQ(LetterManager::LetterId(8), "10009");
    EXPECT_EQ(LetterManager::LetterId(9), "10010");
}

TEST(LetterIdTest, OnlyTenStatesOfZeroOneOrTwoAreAStateText) {
    EXPECT_TRUE(LetterManager::SplitStates("1_1_1_1_1_1_1_1_1_2"));
    EXPECT_TRUE(LetterManager::SplitStates("0_0_0_0_0_0_0_0_0_0"));
    // The texts fail in different ways: none at all, too few states, eleven states, an empty last
    // state, a letter, and an empty second state. The last one still has ten parts, so counting
    // separators alone would let it through.
    for (const char* bad : {"", "1_1_1", "1_1_1_1_1_1_1_1_1_2_1", "1_1_1_1_1_1_1_1_1_", "1_1_1_1_1_1_1_1_1_x",
                            "1__1_1_1_1_1_1_1_1"})
        EXPECT_FALSE(LetterManager::SplitStates(bad)) << bad;
}

// A new game lays letters 1 to 9 on the ground at the spot or its point; letter 10 is not there.
TEST_F(LetterTest, ANewGameLaysTheFirstNineLettersOnTheGround) {
    Build();
    EXPECT_EQ(manager->l, (std::vector<std::string>{"1", "1", "1", "1", "1", "1", "1", "1", "1", "2"}));
    EXPECT_EQ(Active(), (std::vector<bool>{true, true, true, true, true, true, true, true, true, false}));
    for (int i = 0; i < 9; ++i) {
        auto* letter = LetterOf(i);
        ASSERT_NE(letter, nullptr) << i;
        EXPECT_EQ(letter->name, fmt::format("L_{}(Clone)", i + 1));
        const auto p = letter->transform()->position();
        // The spots hang 1 m up, so a height of 0 shows that the letter was put down on the floor.
        EXPECT_NEAR(p.y, 0.0f, 1e-3f);
        // The place is picked between the spot and its point, 0.5 m aside, so either x is right.
        EXPECT_TRUE(std::abs(p.x - i * 10.0f) < 1e-3f || std::abs(p.x - i * 10.0f - 0.5f) < 1e-3f) << p.x;
    }
    EXPECT_EQ(LetterOf(9), nullptr);
}

// Walking up shows the icon; a tap on it picks the letter up, the notebook records and opens it.
TEST_F(LetterTest, ATapOnTheIconPicksTheLetterUpIntoTheNotebook) {
    Build();
    // The player already stands near letter 1; these frames let its trigger notice that.
    Step(5, 0.02f);
    auto* icon = LetterOf(0)->GetComponent<LetterIconShow>();
    EXPECT_TRUE(icon->enabled());
    EXPECT_TRUE(icon->istrigger);
    Step();
    bool drawn = false;
    // The icon is drawn through Gui and is no scene object, so it has to be looked for among the
    // recorded draw calls.
    for (const auto& call : engine::Gui::Calls())
        if (call.kind == engine::Gui::Kind::DrawTexture && call.texture && call.texture->name == "letterIcon")
            drawn = true;
    EXPECT_TRUE(drawn);

    // The tap point lies half a metre above the letter, projected to the screen. Tapping there
    // tests the whole way from touch to notebook instead of calling Letter_Pickup directly.
    const auto anchor =
        camera->WorldToScreenPoint(LetterOf(0)->transform()->position() + engine::Vector3(0, 0.5f, 0));
    Tap({anchor.x, anchor.y});
    // The whole spot is switched off, which hides the letter below it as well.
    EXPECT_FALSE(manager->Letters_M[0]->activeSelf());
    EXPECT_EQ(manager->l[0], "0");
    // A new game starts with the first letter.
    EXPECT_EQ(Found(), (std::vector<std::string>{"10000", "10001"}));
    EXPECT_EQ(hud->curUIModle, UIModle::notebook);
}

TEST_F(LetterTest, FindingTheFirstNineInAnyOrderBringsLetterTen) {
    Build();
    // Eight of the first nine are picked up, with index 5 left out, so letter 10 must stay away.
    // Picking up index 5 then moves its state from "2" to "1".
    for (int i : {4, 0, 8, 2, 6, 1, 3, 7}) manager->Letter_Pickup(i);
    EXPECT_EQ(manager->l[9], "2");
    EXPECT_FALSE(manager->Letters_M[9]->activeSelf());
    manager->Letter_Pickup(5);
    EXPECT_EQ(manager->l[9], "1");
    EXPECT_TRUE(manager->Letters_M[9]->activeSelf());
    // The state changes at once, but the letter object is looked for only after a frame has run.
    Step();
    ASSERT_NE(LetterOf(9), nullptr);
    EXPECT_EQ(LetterOf(9)->name, "L_10(Clone)");

    manager->Letter_Pickup(9);
    EXPECT_EQ(manager->l, std::vector<std::string>(10, "0"));
    EXPECT_EQ(Found(), (std::vector<std::string>{"10000", "10001", "10002", "10003", "10004", "10005",
                                                 "10006", "10007", "10008", "10009", "10010"}));
    manager->Save();
    EXPECT_EQ(engine::Prefs::GetString("Letters_0"), "0_0_0_0_0_0_0_0_0_0");
}

// What was found after the last save lies in the world again; only saved states count.
TEST_F(LetterTest, ASavedGameRestoresItsStatesAndNotLaterFinds) {
    SaveGameFileEntry();
    // Letters 1 and 3 are already found, letter 10 hasn't appeared, and the others lie in the
    // world.
    engine::Prefs::SetString("Letters_0", "0_1_0_1_1_1_1_1_1_2");
    Build();
    EXPECT_EQ(Active(), (std::vector<bool>{false, true, false, true, true, true, true, true, true, false}));
    manager->Letter_Pickup(1);
    // The pick-up must not touch the stored text; the second state turns to "0" there only after
    // Save.
    EXPECT_EQ(engine::Prefs::GetString("Letters_0"), "0_1_0_1_1_1_1_1_1_2");
    manager->Save();
    EXPECT_EQ(engine::Prefs::GetString("Letters_0"), "0_0_0_1_1_1_1_1_1_2");
}

// A new game ignores what an earlier game of the same index left.
TEST_F(LetterTest, ANewGameStartsFromTheDefaultWhateverIsStored) {
    // All ten count as found here, but there is no directory entry, so the default must win.
    engine::Prefs::SetString("Letters_0", "0_0_0_0_0_0_0_0_0_0");
    Build();
    EXPECT_EQ(manager->letters, LetterManager::kDefaultLetters);
}

TEST_F(LetterTest, ADamagedStateTextIsReplacedByTheDefaultWithALogLine) {
    SaveGameFileEntry();
    // Three states instead of ten. The directory entry matters, because without it the text
    // wouldn't be used and the default would prove nothing.
    engine::Prefs::SetString("Letters_0", "0_1_0");
    Build();
    EXPECT_EQ(manager->letters, LetterManager::kDefaultLetters);
    EXPECT_EQ(manager->l.size(), 10u);
    EXPECT_TRUE(manager->Letters_M[0]->activeSelf());
    EXPECT_TRUE(engine::Log::Contains("not ten letter states"));
    // Indices outside 0 to 9 must leave the states as they are.
    manager->Letter_Pickup(12);
    manager->Letter_Pickup(-1);
    EXPECT_EQ(manager->l, (std::vector<std::string>{"1", "1", "1", "1", "1", "1", "1", "1", "1", "2"}));
}

TEST_F(LetterTest, ALetterRowShowsItsDate) {
    auto* row = engine::GameObject::Create("LetterRow");
    row->AddComponent<engine::Button>();
    auto* prefab = row->AddComponent<LetterItemPrefab>();
    prefab->dateT = row->AddComponent<engine::Text>();
    ProtoData::TLetter letter;
    letter.set_id("10003");
    letter.set_date("2031.07.26");
    prefab->Init(letter);
    // A second Init on the same row must leave the same date and id, not add to them.
    prefab->Init(letter);
    EXPECT_EQ(prefab->dateT->text, "2031.07.26");
    EXPECT_EQ(prefab->data.id(), "10003");
}

}  // namespace
