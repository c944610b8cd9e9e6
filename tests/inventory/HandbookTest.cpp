/*
 * Checks the handbook, which lists recipes that the bag's ingredients point to and crafts the
 * chosen one behind a timed bar. Recipes are text: "count,id;" entries, with "%" closing each
 * alternative set. Adding to the bag refreshes the list, a tap on a recipe cell fills the intro
 * rows with "have / need", and the button starts the bar, after which the ingredients are looked
 * at again. Tests therefore change the bag or the choice in mid-bar and compare the counts.
 */
#include <string>
#include <vector>

#include "data/LanguageSeting.h"
#include "engine/ui/RectTransform.h"
#include "inventory/HandbookPrefab.h"
#include "inventory/IntroOnePrefab.h"
#include "inventory/RecordLists.h"
#include "inventory/UIHandbookDirector.h"
#include "tests/inventory/BagFixture.h"

namespace {

class HandbookTest : public BagTest {
protected:
    void SetUp() override {
        BagTest::SetUp();
        BuildScene();
        book = UIHandbookDirector::mInstance;
        ASSERT_NE(book, nullptr);
    }

    // Gives the ids in the director's own order, since one test relies on which recipe comes
    // first.
    std::vector<std::string> Listed() const {
        std::vector<std::string> ids;
        for (const auto& t : book->curHandbookTargetList) ids.push_back(t->id());
        return ids;
    }
    // Chooses a listed recipe through its cell's toggle, as a tap does.
    void ChooseRecipe(const std::string& id) {
        auto* grid = book->handbookGrid->transform();
        for (int i = 0; i < grid->childCount(); ++i) {
            auto* cell = grid->GetChild(i)->gameObject()->GetComponent<HandbookPrefab>();
            if (cell->curdata_player->id() != id) continue;
            cell->toggle->SetIsOn(false);
            cell->toggle->SetIsOn(true);
            return;
        }
        // The failure is recorded here, but the calling test goes on, so later checks may fail as
        // a result.
        FAIL() << id << " is not listed";
    }
    // False means either that the recipe is listed but unmarked or that it is not listed.
    bool MarkedCell(const std::string& id) const {
        auto* grid = book->handbookGrid->transform();
        for (int i = 0; i < grid->childCount(); ++i) {
            auto* cell = grid->GetChild(i)->gameObject()->GetComponent<HandbookPrefab>();
            if (cell->curdata_player->id() == id) return cell->toggle->graphic()->enabled();
        }
        return false;
    }
    // The holder is one of the two intro nodes, the one for plain recipes or the one for recipes
    // with alternatives; rows are read in child order.
    std::vector<std::string> RowTexts(engine::GameObject* holder) const {
        std::vector<std::string> texts;
        auto* t = holder->transform();
        for (int i = 0; i < t->childCount(); ++i)
            texts.push_back(t->GetChild(i)->gameObject()->GetComponent<IntroOnePrefab>()->numberT->text);
        return texts;
    }
    int Count(const std::string& id) const { return bag->GetBagItemNumber_ByID(id); }

    UIHandbookDirector* book = nullptr;
};

// An entry counts only once its ";" has been read, so "1,900302" at the end of the text is
// dropped. SplitClosed works the same way for other separators: "c" has no closing "%" and is left
// out.
TEST(RecordListsTest, ReadsOnlyClosedEntries) {
    auto entries = RecordLists::ReadCountList("2,200201;1,900302");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].count, 2);
    EXPECT_EQ(entries[0].id, "200201");
    EXPECT_TRUE(RecordLists::ReadCountList("").empty());
    // A count that is no number is skipped, the rest still read.
    entries = RecordLists::ReadCountList("x,200201;3,900302,extra;");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].id, "900302");
    EXPECT_EQ(RecordLists::SplitClosed("a%b%c", '%'), (std::vector<std::string>{"a", "b"}));
}

// The bag holds two of 200201 and one of 900302. A plain recipe needs each closed entry to be
// covered, so "3,200201;" fails. With "%" one covered alternative is enough: the first lacks
// 200202, yet the second is met. An empty plain recipe is met, but an empty alternative is not.
TEST_F(HandbookTest, StatusOfPlainAndAlternativesRecipes) {
    Add(Item("200201", 2));
    Add(Item("900302", 1));
    struct Case {
        const char* recipe;
        bool met;
    } cases[] = {
        {"", true},
        {"2,200201;", true},
        {"3,200201;", false},
        {"2,200201;1,900302", true},  // the unclosed stone is never read
        {"2,200201;2,900302;", false},
        {"1,200201;1,900302;%", true},
        {"1,200202;1,900302;%1,200201;1,900302;%", true},
        {"1,200202;1,900302;%1,200201;1,900302;", false},  // the second one is not closed
        {"%", false},
        {"1,200201;1,900302;", true},
    };
    // CheckStatus looks a recipe up by id, so each case becomes a table row whose id is its
    // position. The table replaces the shipped one for this test.
    TableDic<std::string, ProtoData::HandbookTarget> dic;
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto row = std::make_shared<ProtoData::HandbookTarget>();
        row->set_originlist(cases[i].recipe);
        dic[std::to_string(i)] = row;
    }
    book->handbookTargetDic = dic;
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(book->CheckStatus(std::to_string(i)), cases[i].met) << cases[i].recipe;
}

TEST_F(HandbookTest, TargetsFollowTheBagOnceEach) {
    Add(Item("500101"));  // no ingredient
    EXPECT_TRUE(Listed().empty());
    Add(Item("900302", 2));
    const auto afterStone = Listed();
    ASSERT_FALSE(afterStone.empty());
    EXPECT_EQ(afterStone[0], "300801");
    Add(Item("900205"));
    auto both = Listed();
    // Sorting brings equal ids together, so adjacent_find would find a recipe that two different
    // ingredients had both put on the list.
    std::sort(both.begin(), both.end());
    EXPECT_EQ(std::adjacent_find(both.begin(), both.end()), both.end());
    // Each listed target must have exactly one cell, so cells of the earlier list may not remain.
    EXPECT_EQ(book->handbookGrid->transform()->childCount(), static_cast<int>(Listed().size()));
}

TEST_F(HandbookTest, CraftingBehindTheBarReselectsTheTarget) {
    // Three stones against a need of two: the row reads "3 / 2", and after crafting one stone is
    // left for "1 / 2".
    Add(Item("900302", 3));
    ChooseRecipe("300801");
    ASSERT_TRUE(book->is_ModelOne);
    EXPECT_EQ(book->nameT->text, LanguageSeting::GetName("300801").value());
    EXPECT_EQ(RowTexts(book->introNode_one.get()), (std::vector<std::string>{"3 / 2"}));
    // Green at 1 means the text is not red, so enough is there; the short row later has green at
    // 0.
    EXPECT_EQ(book->introNode_one->transform()
                  ->GetChild(0)
                  ->gameObject()
                  ->GetComponent<IntroOnePrefab>()
                  ->numberT->color.g,
              1.0f);

    book->OnSynthesisPressed();
    EXPECT_TRUE(book->IsSynthesizing());
    book->OnSynthesisPressed();  // ignored while the bar fills
    StepSeconds(2.5f);
    EXPECT_FALSE(book->IsSynthesizing());
    EXPECT_EQ(Count("300801"), 1);
    EXPECT_EQ(Count("900302"), 1);
    // Crafting changes the bag and thereby the list, so the recipe has to be chosen again in the
    // director and marked on its cell.
    ASSERT_NE(book->curHandbookTarget, nullptr);
    EXPECT_EQ(book->curHandbookTarget->id(), "300801");
    EXPECT_TRUE(MarkedCell("300801")) << "the crafted recipe's cell shows it is chosen again";
    const auto rows = RowTexts(book->introNode_one.get());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], "1 / 2");
    auto* row = book->introNode_one->transform()->GetChild(0)->gameObject()->GetComponent<IntroOnePrefab>();
    EXPECT_EQ(row->numberT->color.g, 0.0f);  // short: red
    book->OnSynthesisPressed();              // not met: nothing starts
    EXPECT_FALSE(book->IsSynthesizing());
}

TEST_F(HandbookTest, ThePressedTargetIsMadeOnlyFromWhatIsStillThere) {
    Add(Item("900302", 2));
    Add(Item("900205", 1));
    ChooseRecipe("300801");
    book->OnSynthesisPressed();
    // The bar belongs to the recipe that was pressed. A new choice in the meantime must neither
    // replace it nor use up the new recipe's ingredient.
    ChooseRecipe("500606");  // Flint, chosen while the bar fills
    StepSeconds(2.5f);
    EXPECT_EQ(Count("300801"), 1);
    EXPECT_EQ(Count("500606"), 0);
    EXPECT_EQ(Count("900205"), 1);

    // The first craft used both stones. Two more are added and one is taken away in mid-bar, which
    // leaves 1 where 2 are needed: nothing is made and the last stone is not lost.
    Add(Item("900302", 2));
    ChooseRecipe("300801");
    book->OnSynthesisPressed();
    bag->DestroyFormBag("900302", 1);
    StepSeconds(2.5f);
    EXPECT_EQ(Count("300801"), 1);
    EXPECT_EQ(Count("900302"), 1);
}

TEST_F(HandbookTest, BerryJamTakesTheFirstBerryAndAStone) {
    Add(Item("200203", 2));
    Add(Item("200201", 1));
    Add(Item("900302", 1));
    ChooseRecipe("200407");
    EXPECT_FALSE(book->is_ModelOne);
    // Any berry will do, so 2 and 1 of different kinds are counted together as 3. Crafting takes a
    // single unit, from the kind that was put in first.
    EXPECT_EQ(RowTexts(book->introNode_plus.get()), (std::vector<std::string>{"3 / 1", "1 / 1"}));
    book->OnSynthesisPressed();
    StepSeconds(2.5f);
    EXPECT_EQ(Count("200407"), 1);
    EXPECT_EQ(Count("200203"), 1);
    EXPECT_EQ(Count("200201"), 1);
    EXPECT_EQ(Count("900302"), 0);
}

TEST_F(HandbookTest, LeavingTheTabForgetsTheChoice) {
    Add(Item("900302", 2));
    ChooseRecipe("300801");
    // The rows must be gone right after the call, without a frame in between.
    book->ViewSkipHandbookClear();
    EXPECT_EQ(book->curHandbookTarget, nullptr);
    EXPECT_TRUE(book->nameT->text.empty());
    EXPECT_EQ(book->introNode_one->transform()->childCount(), 0);
}

TEST_F(HandbookTest, TheGridGrowsPastFourRows) {
    auto* rt = book->handbookGrid->GetComponent<engine::RectTransform>();
    const auto size = book->handbookGrid_size;
    // Eight recipes at two to a row fill the designed four rows. The same empty target is used
    // eight times, because only the length of the list matters here.
    book->curHandbookTargetList.assign(8, std::make_shared<ProtoData::HandbookTarget>());
    const auto before = rt->anchoredPosition;
    book->DynamicHandbookGrid_Size(true);
    EXPECT_EQ(rt->sizeDelta.y, size.y);
    EXPECT_EQ(rt->anchoredPosition.y, before.y);
    // The ninth recipe opens a fifth row and adds 100 to the height. resize appends a null
    // pointer, so this works only while the sizing does not look into the entries.
    book->curHandbookTargetList.resize(9);
    book->DynamicHandbookGrid_Size(false);  // the scroll to the top would move it again
    EXPECT_EQ(rt->sizeDelta.y, size.y + 100);
    EXPECT_EQ(rt->anchoredPosition.y, -65);
}

}  // namespace
