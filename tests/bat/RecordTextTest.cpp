/*
 * Checks the text forms that record fields are stored in, mostly by comparing parsed values with
 * literals. Lists, recipes with alternatives and locker entries are tested in both directions, so
 * their separators must match between reader and writer. Cure codes, side effects and dismantling
 * keys are read or derived one way. The tests that provoke bad input look at the engine log, which
 * is shared state and therefore cleared first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bat/RecordText.h"
#include "bat/Records.h"
#include "engine/Log.h"

using Entries = std::vector<RecipeEntry>;

TEST(RecordTextTest, ListsUseOnlyElementsClosedByTheirSeparator) {
    using Ids = std::vector<std::string>;
    EXPECT_EQ(RecordText::ReadIdList(""), Ids{});
    EXPECT_EQ(RecordText::ReadIdList("300101;300102"), Ids{"300101"});  // final ";" missing
    EXPECT_EQ(RecordText::ReadIdList("300101;300102;"), (Ids{"300101", "300102"}));
    EXPECT_EQ(RecordText::ReadIdList(" a ;;"), (Ids{" a ", ""}));  // not trimmed
    EXPECT_EQ(RecordText::WriteIdList({"300101", "300102"}), "300101;300102;");

    EXPECT_EQ(RecordText::ReadEntryList("2,900302;1,200201;"), (Entries{{2, "900302"}, {1, "200201"}}));
    // Parts after the second are ignored, so "2,900302,extra" still gives count 2 and id 900302.
    EXPECT_EQ(RecordText::ReadEntryList("2,900302,extra;"), (Entries{{2, "900302"}}));
    EXPECT_EQ(RecordText::ReadEntryList("-1,900302;"), (Entries{{-1, "900302"}}));
    EXPECT_EQ(RecordText::WriteEntryList({{3, "100101"}, {1, "200201"}}), "3,100101;1,200201;");
}

TEST(RecordTextTest, MalformedEntriesAreSkippedWithAWarning) {
    engine::Log::SetEcho(false);
    // Old messages must go first, or the Contains checks below could match text logged by an
    // earlier test.
    engine::Log::Clear();
    // Three entries fail for different reasons: "x" is no number, "900303" has no comma, and
    // 99999999999 does not fit a 32-bit int. The good entry after them must still be read.
    EXPECT_EQ(RecordText::ReadEntryList("x,900302;900303;99999999999,900304;1,900305;"),
              (Entries{{1, "900305"}}));
    EXPECT_TRUE(engine::Log::Contains("x,900302"));
    EXPECT_TRUE(engine::Log::Contains("900303"));
}

TEST(RecordTextTest, AlternativesAreEntryListsClosedByPercent) {
    using Alternatives = std::vector<Entries>;
    const std::string berries = "1,900302;1,200201;%1,900302;1,200202;%";
    EXPECT_TRUE(RecordText::HasAlternatives(berries));
    EXPECT_EQ(RecordText::ReadAlternatives(berries),
              (Alternatives{{{1, "900302"}, {1, "200201"}}, {{1, "900302"}, {1, "200202"}}}));
    // The second alternative lacks its closing "%", so it is dropped just as an unclosed list
    // element is.
    EXPECT_EQ(RecordText::ReadAlternatives("1,900302;%1,200202;"), (Alternatives{{{1, "900302"}}}));
    EXPECT_EQ(RecordText::ReadAlternatives("1,900302%"), (Alternatives{{}}));  // no ";": never covered
    EXPECT_EQ(RecordText::ReadAlternatives("2,900302;"), (Alternatives{{{2, "900302"}}}));  // plain recipe
    EXPECT_EQ(RecordText::WriteAlternatives(RecordText::ReadAlternatives(berries)), berries);
}

// Digits are read from the left: "203" ends at the zero and gives 2, "123412" gives its first five
// digits, and "2x3" ends at the letter.
TEST(RecordTextTest, CureCodesStopAtTheFirstZeroAndAfterFive) {
    const struct {
        const char* effect;
        std::vector<int> codes;
    } cases[] = {
        {"", {}},     {"0", {}},  {"2", {2}},     {"20", {2}},
        {"203", {2}}, {"5", {5}}, {"13", {1, 3}}, {"123412", {1, 2, 3, 4, 1}},
        {"2x3", {2}},
    };
    for (const auto& c : cases) EXPECT_EQ(RecordText::ReadCureCodes(c.effect), c.codes) << c.effect;
}

TEST(RecordTextTest, SideEffectIsASignedInteger) {
    engine::Log::SetEcho(false);
    EXPECT_EQ(RecordText::ReadSideEffect("-5"), -5);
    EXPECT_EQ(RecordText::ReadSideEffect("5"), 5);
    EXPECT_EQ(RecordText::ReadSideEffect("0"), 0);
    // Surrounding spaces and a single plus sign are accepted, while empty text and "+-3" fall back
    // to 0.
    EXPECT_EQ(RecordText::ReadSideEffect(" +3 "), 3);
    EXPECT_EQ(RecordText::ReadSideEffect(""), 0);
    EXPECT_EQ(RecordText::ReadSideEffect("+-3"), 0);
}

// Armour at locations 1 and 3 shares one key, 2 and 4 have their own, and 5 falls back to the item
// id. Food 200123 gains "_1" at freshness 60 but not at 61, and 200119 stays plain even at 10.
TEST(RecordTextTest, DismantleKeyByArmourLocationAndFreshness) {
    const struct {
        const char* type;
        const char* id;
        int fresh, location;
        const char* key;
    } cases[] = {
        {"Armor", "400101", 999, 1, "4x_1_3"},  {"Armor", "400102", 999, 3, "4x_1_3"},
        {"Armor", "400103", 999, 2, "4x_2"},    {"Armor", "400104", 999, 4, "4x_4"},
        {"Armor", "400105", 999, 5, "400105"},  {"Food", "200123", 60, 0, "200123_1"},
        {"Food", "200123", 61, 0, "200123"},    {"Food", "200119", 10, 0, "200119"},
        {"Weapon", "300101", 999, 0, "300101"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecordText::DismantleKey(c.type, c.id, c.fresh, c.location), c.key) << c.id;
}

TEST(RecordTextTest, LockerEntriesHoldNineFieldsAndReadBackWhatWasWritten) {
    ProtoData::BagItem stack;
    stack.set_index_(3);
    stack.set_id("300201");
    stack.set_name("Pistol");
    stack.set_type("Weapon");
    stack.set_number(1);
    stack.set_durable(250);
    stack.set_clip(7);
    stack.set_fresh(999);
    // 0.1f has no exact binary form, so the written "0.1" must parse to the same float for the
    // equality below to hold.
    stack.set_weight(0.1f);
    const std::string text = RecordText::WriteLockerEntry(stack);
    EXPECT_EQ(text, "3,300201,Pistol,Weapon,1,250,7,999,0.1;");
    // The reader takes one entry without its closing ";", so the last character is cut off.
    auto read = RecordText::ReadLockerEntry(text.substr(0, text.size() - 1));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, stack);
    for (const char* bad : {"3,300201,Pistol,Weapon,1,250,7,999", "3,300201,Pistol,Weapon,1,250,7,999,0.1,x",
                            "3,300201,Pistol,Weapon,one,250,7,999,0.1", ""})
        EXPECT_FALSE(RecordText::ReadLockerEntry(bad)) << bad;
}
