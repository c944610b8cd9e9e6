#include <string>
#include <vector>

#include "creatures/NPCStatusNode.h"
#include "engine/Log.h"
#include "inventory/HandbookPrefab.h"
#include "inventory/IntroOnePrefab.h"
#include "tests/inventory/NPCFixture.h"
#include "tests/support/ScreenCheck.h"

namespace {

class NPCScreenTest : public NPCTest {
protected:
    // The player talks to an NPC and opens its screen.
    void Open(const std::string& id) {
        screen->ShowNPCUI(Npc(id));
        hud->ToNPCView();
    }
    std::vector<std::string> Tray() const {
        std::vector<std::string> slots;
        for (const auto& stack : screen->curtmpBagItemArray)
            slots.push_back(stack ? std::to_string(stack->number()) + "," + stack->id() : "");
        return slots;
    }
    int CopyCount(int cell) const {
        const auto& stack = screen->curPlayerBagItemArray[static_cast<size_t>(cell)];
        return stack ? stack->number() : 0;
    }
    void ChooseRecipe(const std::string& id) {
        auto* grid = screen->handbookGrid->transform();
        for (int i = 0; i < grid->childCount(); ++i) {
            auto* cell = grid->GetChild(i)->gameObject()->GetComponent<HandbookPrefab>();
            if (cell->curdata_npc->id() != id) continue;
            cell->toggle->SetIsOn(false);
            cell->toggle->SetIsOn(true);
            return;
        }
        FAIL() << id << " is not listed";
    }
    std::vector<std::string> IntroRows() const {
        std::vector<std::string> texts;
        auto* t = screen->introGrid->transform();
        for (int i = 0; i < t->childCount(); ++i)
            texts.push_back(t->GetChild(i)->gameObject()->GetComponent<IntroOnePrefab>()->numberT->text);
        return texts;
    }
    int Count(const std::string& id) const { return bag->GetBagItemNumber_ByID(id); }
};

TEST_F(NPCScreenTest, StatusTextColoursAndSpacing) {
    Build();
    SetNeeds("1001", 70, 40, 100);
    EXPECT_EQ(NPCStatusNode::StatusText(*Npc("1001")->m_data),
              "生命:      <color=#CB1E42FF>70</color>\n\n"
              "饥饿:      <color=#D17D31FF>40</color>\n\n"
              "口渴:   <color=#00BFC8FF>100</color>");
    Open("1001");
    EXPECT_TRUE(screen->engineerStatusNode->gameObject()->activeSelf());
    EXPECT_EQ(screen->engineerStatusNode->nameT->text, "工程师");
    EXPECT_EQ(screen->engineerStatusNode->StatusT->text, NPCStatusNode::StatusText(*Npc("1001")->m_data));

    // Every opening starts on the status page, filled from the record as it is now.
    screen->OnBtnClick_Handbook();
    EXPECT_FALSE(screen->level1Obj->activeSelf());
    EXPECT_TRUE(screen->handbookObj->activeSelf());
    hud->ToMainView();
    SetNeeds("1001", 55, 40, 100);
    hud->ToNPCView();
    EXPECT_TRUE(screen->level1Obj->activeSelf());
    EXPECT_FALSE(screen->level2Obj->activeSelf());
    EXPECT_NE(screen->engineerStatusNode->StatusT->text.find(">55<"), std::string::npos);
}

TEST_F(NPCScreenTest, EveryPageFitsTheScreen) {
    Build();
    Add(Item("900701"));
    Add(Food("200101", 80));
    Open("1001");
    EXPECT_GT(testsupport::ExpectShownGraphicsOnScreen("status"), 5);
    screen->OnBtnClick_Handbook();
    Step();  // the grids lay out their new cells
    EXPECT_GT(testsupport::ExpectShownGraphicsOnScreen("craft"), 20);
    screen->OnBtnClick_Inventory();
    Step();
    EXPECT_GT(testsupport::ExpectShownGraphicsOnScreen("give"), 20);
}

TEST_F(NPCScreenTest, TrayTakesFoodAndDrugsByKindAndFreshness) {
    Build();
    Add(Item("100101", 3));      // cell 0
    Add(Food("200101", 80));     // cell 1
    Add(Food("200101", 40));     // cell 2: the other side of 60
    Add(Food("200103", 60, 2));  // cell 3: 60 joins nothing
    Add(Item("300105"));         // cell 4: a weapon
    Add(Item("100102"));         // cell 5
    Open("1001");
    screen->OnBtnClick_Inventory();
    ASSERT_EQ(bag->bagModle, BagModle::npc);

    Choose(screen->playerBagGrid, 0);
    Choose(screen->playerBagGrid, 0);
    Choose(screen->playerBagGrid, 4);
    EXPECT_EQ(Tray(), (std::vector<std::string>{"2,100101", "", "", ""}));
    EXPECT_EQ(CopyCount(0), 1);
    Choose(screen->playerBagGrid, 1);
    Choose(screen->playerBagGrid, 2);
    Choose(screen->playerBagGrid, 3);
    EXPECT_EQ(Tray(), (std::vector<std::string>{"2,100101", "1,200101", "1,200101", "1,200103"}));
    // Beans at 60 match nothing, and the tray is full.
    Choose(screen->playerBagGrid, 3);
    Choose(screen->playerBagGrid, 5);
    EXPECT_EQ(Tray()[3], "1,200103");
    EXPECT_EQ(CopyCount(3), 1);
    EXPECT_EQ(CopyCount(5), 1);

    // Back from slot 1: its cell was emptied, so the unit goes to the first free cell.
    Choose(screen->tmpBagGrid, 1);
    EXPECT_EQ(Tray()[1], "");
    EXPECT_EQ(CopyCount(1), 1);
    EXPECT_EQ(screen->curPlayerBagItemArray[1]->fresh(), 80);
    // The first slot that is empty or matching takes the next kind.
    Choose(screen->playerBagGrid, 5);
    EXPECT_EQ(Tray(), (std::vector<std::string>{"2,100101", "1,100102", "1,200101", "1,200103"}));
    // Nothing left the real bag.
    EXPECT_EQ(Count("100101"), 3);
    EXPECT_EQ(Count("200101"), 2);
    // Leaving the page with units in the tray costs nothing.
    screen->OnBtnClick_Inventory();
    EXPECT_EQ(Tray(), (std::vector<std::string>{"", "", "", ""}));
}

TEST_F(NPCScreenTest, HandOverNeedsRoomInTheNPCsBag) {
    Build();
    const std::string nine =
        "1,200101,999;1,200102,999;1,200103,999;1,200104,999;1,200105,999;1,200106,999;1,200107,999;"
        "1,200108,999;1,200109,999;";
    Npc("1002")->m_bag->npcBagData = nine;
    Add(Item("100101", 2));   // cell 0
    Add(Item("100102"));      // cell 1
    Add(Food("200101", 80));  // cell 2: the NPC holds this one
    Open("1002");
    screen->OnBtnClick_Inventory();
    EXPECT_EQ(screen->NPCBagList.size(), 9u);

    // Two new kinds for one free slot: refused, and the tray is kept.
    Choose(screen->playerBagGrid, 0);
    Choose(screen->playerBagGrid, 1);
    screen->OnUpBtnPressed();
    EXPECT_EQ(BagText("1002"), nine);
    EXPECT_EQ(Tray(), (std::vector<std::string>{"1,100101", "1,100102", "", ""}));
    EXPECT_EQ(Count("100102"), 1);

    // One new kind and one the NPC holds: handed over.
    Choose(screen->tmpBagGrid, 1);
    Choose(screen->playerBagGrid, 2);
    screen->OnUpBtnPressed();
    EXPECT_EQ(BagText("1002"),
              "2,200101,999;1,200102,999;1,200103,999;1,200104,999;1,200105,999;1,200106,999;1,200107,999;"
              "1,200108,999;1,200109,999;1,100101,999;");
    EXPECT_EQ(Count("100101"), 1);
    EXPECT_EQ(Count("200101"), 0);
    EXPECT_EQ(screen->npcBagGrid->transform()->childCount(), 10);
    EXPECT_EQ(Tray(), (std::vector<std::string>{"", "", "", ""}));
}

TEST_F(NPCScreenTest, HandOverTakesUnitsInStackOrder) {
    Build();
    Npc("1003")->m_bag->npcBagData = "1,200102,999;1,100101,999;";
    Add(Food("200101", 40));  // cell 0, stale
    Add(Food("200101", 80));  // cell 1, fresh
    Add(Item("100101", 3));   // cell 2
    Open("1003");
    screen->OnBtnClick_Inventory();
    Choose(screen->playerBagGrid, 1);
    Choose(screen->playerBagGrid, 2);
    Choose(screen->playerBagGrid, 2);
    // The NPC's hourly refresh reads its bag anew while the page is open.
    NextHourTick();
    screen->OnUpBtnPressed();
    EXPECT_EQ(BagText("1003"), "1,200102,999;3,100101,999;1,200101,80;");
    EXPECT_EQ(Count("100101"), 1);
    // The fresh unit was given, but the stale stack came first in the bag.
    auto left = InBag("200101");
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->fresh(), 80);
    EXPECT_EQ(Count("200101"), 1);
}

TEST_F(NPCScreenTest, CraftingOneBarAtATime) {
    Build();
    Add(Item("900701"));
    Add(Item("900702"));
    Open("1001");
    screen->OnBtnClick_Handbook();
    EXPECT_EQ(screen->handbookGrid->transform()->childCount(), 6);
    EXPECT_TRUE(GameDataKit::GetNPCHandbookTargetDictionary().at("500101")->status());
    EXPECT_FALSE(GameDataKit::GetNPCHandbookTargetDictionary().at("500902")->status());
    EXPECT_EQ(screen->playerBagGrid->transform()->childCount(), bag->bagitemGridNumber);

    // An unmet recipe does nothing.
    ChooseRecipe("500902");
    screen->OnBtnClick_Systenesis();
    EXPECT_FALSE(screen->IsSynthesizing());

    ChooseRecipe("500101");
    EXPECT_EQ(IntroRows(), (std::vector<std::string>{"1 / 1", "1 / 1"}));
    EXPECT_FALSE(screen->introT->text.empty());
    screen->OnBtnClick_Systenesis();
    screen->OnBtnClick_Systenesis();  // a second press while the bar fills
    EXPECT_TRUE(screen->IsSynthesizing());
    StepSeconds(0.7f);
    EXPECT_FALSE(screen->IsSynthesizing());
    EXPECT_EQ(Count("500101"), 1);
    EXPECT_EQ(Count("900701"), 0);
    EXPECT_EQ(Count("900702"), 0);
    // The same recipe with the new counts; its status follows the bag.
    EXPECT_EQ(screen->curNPChandbook_target->id(), "500101");
    EXPECT_EQ(IntroRows(), (std::vector<std::string>{"0 / 1", "0 / 1"}));
    EXPECT_FALSE(screen->curNPChandbook_target->status());
    screen->OnBtnClick_Systenesis();
    EXPECT_FALSE(screen->IsSynthesizing());

    // Ingredients that leave the bag while the bar fills make nothing.
    Add(Item("900701"));
    Add(Item("900702"));
    screen->RefreshNPCHandbook();
    screen->OnBtnClick_Systenesis();
    ASSERT_TRUE(screen->IsSynthesizing());
    bag->DestroyFormBag("900702", 1);
    StepSeconds(0.7f);
    EXPECT_EQ(Count("500101"), 1);
    EXPECT_EQ(Count("900701"), 1);
    EXPECT_TRUE(engine::Log::Contains("ran short"));
}

}  // namespace
