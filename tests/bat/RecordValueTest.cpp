/*
 * Fixes the value semantics of the protobuf records: equality, hashing, cloning, removal by value,
 * JSON output and UTF-8 repair. Records built in memory are passed to the Records helpers and
 * compared with expected values, without tables or save files. The parts depend on each other:
 * removal relies on equality, equal records must hash alike, and a clone must equal its source
 * unless it holds a NaN.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "bat/Records.h"
#include "bat/Save.pb.h"
#include "bat/StaticExcel.pb.h"

namespace {

// Fields other than id and number keep their defaults, so two calls with the same arguments give
// equal records.
ProtoData::BagItem Stack(const char* id, int number) {
    ProtoData::BagItem item;
    item.set_id(id);
    item.set_number(number);
    return item;
}

}  // namespace

TEST(RecordValueTest, EqualityFollowsValuesNotIdentity) {
    ProtoData::BagItem nan = Stack("1", 1);
    nan.set_weight(std::numeric_limits<float>::quiet_NaN());
    // A record equals itself even with a NaN inside, but its clone is another object whose NaN
    // compares unequal.
    EXPECT_TRUE(nan == nan);
    EXPECT_FALSE(nan == *Records::Clone(nan));

    ProtoData::BagItem negative = Stack("1", 1), zero = Stack("1", 1);
    // Negative and positive zero compare equal though their bits differ, so the hash may not be
    // taken from the raw bits of the float.
    negative.set_weight(-0.0f);
    EXPECT_EQ(negative, zero);
    EXPECT_EQ(Records::Hash(negative), Records::Hash(zero));

    ProtoData::TPlayer present, absent;
    // Calling the mutable accessor creates an empty sub-message. Its presence alone must change
    // both equality and hash, although no value was set.
    present.mutable_rot();
    EXPECT_NE(present, absent);
    EXPECT_NE(Records::Hash(present), Records::Hash(absent));

    EXPECT_FALSE(Records::Equals(ProtoData::BagItem(), ProtoData::EquipmentItem()));  // another type
    EXPECT_NE(Stack("1", 1), Stack("1", 2));
    EXPECT_NE(Stack("a", 1), Stack("A", 1));

    ProtoData::BagItemColl ab, ba, a;
    *ab.add_unit() = Stack("a", 1);
    *ab.add_unit() = Stack("b", 1);
    *ba.add_unit() = Stack("b", 1);
    *ba.add_unit() = Stack("a", 1);
    *a.add_unit() = Stack("a", 1);
    EXPECT_EQ(ab, *Records::Clone(ab));
    EXPECT_NE(ab, ba);  // order matters
    EXPECT_NE(ab, a);
}

TEST(RecordValueTest, HashStartsAtOneAndCombinesNonDefaultFields) {
    EXPECT_EQ(Records::Hash(ProtoData::BagItem()), 1);
    EXPECT_EQ(Records::Hash(ProtoData::BagItemColl()), 1);
    ProtoData::BagItem shortcut;
    // With one field set, the start value 1 is combined with 6 by exclusive or, giving 7.
    shortcut.set_shortcut(6);
    EXPECT_EQ(Records::Hash(shortcut), 1 ^ 6);
    EXPECT_EQ(Records::Hash(Stack("500605", 3)), Records::Hash(*Records::Clone(Stack("500605", 3))));
}

TEST(RecordValueTest, CloneSharesNothingWithItsSource) {
    ProtoData::SpecialDataColl source;
    auto* car = source.add_unit();
    car->set_specialid("600101_0042");
    car->mutable_pos()->set_x(3.0f);
    auto copy = Records::Clone(source);
    // Edits reach a nested message, a string and the list length, because a shallow copy could
    // share any of these with the source.
    copy->mutable_unit(0)->mutable_pos()->set_x(9.0f);
    copy->mutable_unit(0)->set_data("1,50,80");
    copy->add_unit();
    EXPECT_EQ(source.unit_size(), 1);
    EXPECT_EQ(source.unit(0).pos().x(), 3.0f);
    EXPECT_EQ(source.unit(0).data(), "");
}

TEST(RecordValueTest, RemoveFirstTakesOnlyTheFirstEqualEntry) {
    std::vector<std::shared_ptr<ProtoData::BagItem>> bag = {
        Records::Clone(Stack("a", 1)), Records::Clone(Stack("b", 2)), Records::Clone(Stack("b", 2))};
    // Keeps the pointer to the last entry. Both "b" entries are equal by value, so only pointer
    // identity can show which of them was removed.
    auto third = bag[2];
    EXPECT_TRUE(Records::RemoveFirst(bag, Stack("b", 2)));
    ASSERT_EQ(bag.size(), 2u);
    EXPECT_EQ(bag[1], third);
    EXPECT_FALSE(Records::RemoveFirst(bag, Stack("c", 1)));

    ProtoData::BagItemColl coll;
    *coll.add_unit() = Stack("b", 2);
    *coll.add_unit() = Stack("a", 1);
    *coll.add_unit() = Stack("b", 2);
    // The same rule for a repeated field: b, a, b becomes a, b, so the order of the rest is kept
    // and the later duplicate stays.
    EXPECT_TRUE(Records::RemoveFirst(*coll.mutable_unit(), Stack("b", 2)));
    ASSERT_EQ(coll.unit_size(), 2);
    EXPECT_EQ(coll.unit(0).id(), "a");
    EXPECT_NE(std::find(coll.unit().begin(), coll.unit().end(), Stack("b", 2)), coll.unit().end());
}

TEST(RecordValueTest, JsonNamesFieldsAndLeavesDefaultsOut) {
    ProtoData::BagItem item;
    item.set_index_(2);
    item.set_id("500605");
    item.set_shortcut(6);
    // Keys use the schema spelling, such as "ID" and "shortCut", not the lower-case accessor
    // names.
    EXPECT_EQ(Records::ToJson(item), R"({"index":2,"ID":"500605","shortCut":6})");
    ProtoData::GameFile file;
    file.set_starttime("3.9.2024");
    EXPECT_EQ(Records::ToJson(file), R"({"StartTime":"3.9.2024"})");
    EXPECT_EQ(Records::ToJson(ProtoData::LanguageUnit()), "{}");
}

// A sequence cut short gives one replacement sign for its valid beginning, so E7 8E becomes one.
// Bytes that can't begin or continue a legal character are replaced singly, so the surrogate ED A0
// 80 becomes three.
TEST(RecordValueTest, CleanUtf8ReplacesEachIllFormedPart) {
    const struct {
        const char* name;
        std::string in, out;
    } cases[] = {
        {"ASCII and Chinese stay", "Bob 王", "Bob 王"},
        {"stray continuation", "a\x80z", "a\uFFFDz"},
        {"cut at the end", "a\xE7\x8E", "a\uFFFD"},
        {"overlong", "\xC0\x80", "\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"four-byte sign stays", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"bad lead then good", "\xFF王", "\uFFFD王"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Records::CleanUtf8(c.in), c.out);
        // Ties the two functions together: text counts as valid exactly when cleaning leaves it
        // unchanged.
        EXPECT_EQ(Records::IsValidUtf8(c.in), c.in == c.out);
        EXPECT_TRUE(Records::IsValidUtf8(Records::CleanUtf8(c.in)));
    }
}
