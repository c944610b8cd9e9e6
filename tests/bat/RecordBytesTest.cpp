/*
 * Pins the exact bytes Records writes for protobuf messages and what it accepts when reading. Hex
 * and Bytes turn raw bytes into spaced hex text and back, so the cases can be read as wire data: a
 * tag, which is the field number times 8 plus the wire type, and then the value. The tests go from
 * writing, through values and presence that must survive a round trip, to unusual but valid input
 * and finally to input that must be refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "bat/Records.h"
#include "bat/Save.pb.h"
#include "bat/StaticExcel.pb.h"

using google::protobuf::Message;

namespace {

std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    // Unsigned, because a byte from 80 up would be negative as a signed char and its shift would
    // index before the digits. FF gives 15 and 15.
    for (unsigned char c : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

std::string Bytes(const std::string& hex) {
    std::string out;
    // Steps over two digits and one space, so the text must be spaced exactly as Hex writes it.
    // Empty text gives no bytes.
    for (size_t i = 0; i < hex.size(); i += 3)
        out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

ProtoData::BagItem Torch() {
    ProtoData::BagItem item;
    item.set_id("500605");
    item.set_shortcut(6);
    item.set_type("Tool");
    item.set_number(1);
    item.set_durable(100);
    item.set_fresh(999);
    item.set_weight(1.0f);
    return item;
}

// The bytes of Torch in field order. For example, 50 is field 10 as a varint, and E7 07 is 103 + 7
// * 128 = 999, its freshness. There are 28 bytes, which is the 1C in front of it in the collection
// case.
const std::string kTorch =
    "12 06 35 30 30 36 30 35 20 06 2A 04 54 6F 6F 6C 30 01 38 64 50 E7 07 5D 00 00 80 3F";

struct WriteCase {
    const char* name;
    std::function<std::unique_ptr<Message>()> make;
    std::string hex;  // "" for no bytes
};

// Wraps a typed fill function so that records of different types fit in one table. T has to be
// named by the caller, since it cannot be deduced from a lambda.
template <typename T>
std::function<std::unique_ptr<Message>()> Make(std::function<void(T&)> fill) {
    return [fill] {
        auto record = std::make_unique<T>();
        fill(*record);
        return record;
    };
}

}  // namespace

TEST(RecordBytesTest, WritesCanonicalBytesThatReadBackUnchanged) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Fields at their default are left out, and negative zero counts as default. A sub-record or
    // list entry that is present but empty still gets its tag and a zero length. The -1 is widened
    // to 64 bits, which takes ten varint bytes. A byte that is not valid UTF-8 is replaced by the
    // three bytes EF BF BD, so the name grows from three bytes to five.
    const WriteCase cases[] = {
        {"torch stack", Make<ProtoData::BagItem>([](auto& r) { r = Torch(); }), kTorch},
        {"its collection", Make<ProtoData::BagItemColl>([](auto& c) { *c.add_unit() = Torch(); }),
         "0A 1C " + kTorch},
        {"shortcut -1", Make<ProtoData::BagItem>([](auto& r) { r.set_shortcut(-1); }),
         "20 FF FF FF FF FF FF FF FF FF 01"},
        {"default record", Make<ProtoData::GameSystem>([](auto&) {}), ""},
        {"default entry keeps its place", Make<ProtoData::TItemColl>([](auto& c) { c.add_unit(); }), "0A 00"},
        {"language id 0", Make<ProtoData::LanguageUnit>([](auto& r) { r.set_english("a"); }), "12 01 61"},
        {"present all-zero position", Make<ProtoData::SceneItemDataSave>([](auto& r) { r.mutable_pos(); }),
         "12 00"},
        {"absent position", Make<ProtoData::SceneItemDataSave>([](auto& r) { r.set_dur(5); }), "20 05"},
        {"negative zero", Make<ProtoData::BagItem>([](auto& r) { r.set_weight(-0.0f); }), ""},
        {"nested negative zero", Make<ProtoData::TPlayer>([](auto& r) { r.mutable_pos()->set_y(-0.0f); }),
         "0A 00"},
        {"NaN", Make<ProtoData::BagItem>([nan](auto& r) { r.set_weight(nan); }), "5D 00 00 C0 7F"},
        {"invalid UTF-8 name", Make<ProtoData::BagItem>([](auto& r) {
             // Split in two because a hex escape takes every hex digit after it, and the b would
             // become part of it.
             r.set_name(
                 "a\xFF"
                 "b");
         }),
         "1A 05 61 EF BF BD 62"},
        {"invalid UTF-8 in a nested record",
         Make<ProtoData::NPCColl>([](auto& c) { c.add_unit()->set_npcid("\xC0"); }), "0A 05 0A 03 EF BF BD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = c.make();
        const std::string bytes = Records::Write(*record);
        EXPECT_EQ(Hex(bytes), c.hex);
        std::unique_ptr<Message> back(record->New());
        ASSERT_TRUE(Records::ParseInto(*back, bytes));
        // Compared as bytes, not field by field, because NaN is never equal to itself.
        EXPECT_EQ(Records::Write(*back), bytes);
    }
}

TEST(RecordBytesTest, FloatEdgesAndPresenceReadBackAsWritten) {
    ProtoData::BagItem negative;
    negative.set_weight(-0.0f);
    auto back = Records::Parse<ProtoData::BagItem>(Records::Write(negative));
    ASSERT_TRUE(back);
    // The sign bit is read directly because -0.0 == 0.0 holds and would hide the difference.
    EXPECT_FALSE(std::signbit(back->weight()));

    ProtoData::BagItem nan;
    nan.set_weight(std::numeric_limits<float>::quiet_NaN());
    back = Records::Parse<ProtoData::BagItem>(Records::Write(nan));
    ASSERT_TRUE(back);
    EXPECT_TRUE(std::isnan(back->weight()));

    ProtoData::SceneItemDataSave present, absent;
    // Touching the sub-record is enough to make it present, even with no field set.
    present.mutable_pos();
    auto presentBack = Records::Parse<ProtoData::SceneItemDataSave>(Records::Write(present));
    auto absentBack = Records::Parse<ProtoData::SceneItemDataSave>(Records::Write(absent));
    ASSERT_TRUE(presentBack && absentBack);
    EXPECT_TRUE(presentBack->has_pos());
    EXPECT_FALSE(absentBack->has_pos());
    EXPECT_NE(*presentBack, *absentBack);

    auto shortcut = Records::Parse<ProtoData::BagItem>(Bytes("20 FF FF FF FF FF FF FF FF FF 01"));
    ASSERT_TRUE(shortcut);
    EXPECT_EQ(shortcut->shortcut(), -1);
}

TEST(RecordBytesTest, ParsingKeepsTheLastValueMergesRecordsAndDropsUndeclaredFields) {
    // The same text field twice: the later value wins.
    auto twice = Records::Parse<ProtoData::BagItem>(Bytes("12 01 61 12 01 62"));
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->id(), "b");

    // The same sub-record twice: the first carries only x and the second only y, and the result
    // holds both instead of just the last.
    auto merged =
        Records::Parse<ProtoData::SceneItemDataSave>(Bytes("12 05 0D 00 00 80 3F 12 05 15 00 00 00 40"));
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->pos().x(), 1.0f);
    EXPECT_EQ(merged->pos().y(), 2.0f);

    // Field 12 (undeclared, varint) between two declared ones, and ID given as a varint.
    auto undeclared = Records::Parse<ProtoData::BagItem>(Bytes("12 01 61 60 07 10 05 20 02"));
    ASSERT_TRUE(undeclared);
    EXPECT_EQ(undeclared->id(), "a");
    EXPECT_EQ(undeclared->shortcut(), 2);
    EXPECT_EQ(Hex(Records::Write(*undeclared)), "12 01 61 20 02");
    EXPECT_EQ(undeclared->ByteSizeLong(), 5u);  // nothing kept aside either

    // No bytes at all is a valid record with everything at its default, not a failure.
    auto empty = Records::Parse<ProtoData::BagItemColl>("");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->unit_size(), 0);
    auto system = Records::Parse<ProtoData::GameSystem>("");
    ASSERT_TRUE(system);
    EXPECT_EQ(system->coin(), 0);
}

TEST(RecordBytesTest, MalformedInputFailsWhole) {
    // Most rows put the fault inside a list entry, so an error in a nested record must fail the
    // whole parse. In "length past the end", 1C announces 28 bytes and four follow. The last row
    // differs from writing: invalid text is repaired on the way out but refused on the way in.
    const struct {
        const char* name;
        std::string hex;
    } cases[] = {
        {"truncated string", "0A 04 0A 02 61"},
        {"length past the end", "0A 1C 12 06 35 30"},
        {"truncated varint", "0A 03 20 FF FF"},
        {"varint longer than ten bytes", "0A 0B 20 FF FF FF FF FF FF FF FF FF FF"},
        {"field number 0", "0A 02 00 01"},
        {"field number 0, length-delimited", "02 00"},
        {"wire type 6", "0A 01 0E"},
        {"wire type 7", "0F"},
        {"stray end of group", "0A 02 12 00 0C"},
        {"invalid UTF-8 text", "0A 03 12 01 FF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Records::Parse<ProtoData::BagItemColl>(Bytes(c.hex)));
        ProtoData::BagItemColl reused;
        // Filled beforehand to show that a failed parse also clears what the target held before.
        reused.add_unit()->set_id("kept?");
        EXPECT_FALSE(Records::ParseInto(reused, Bytes(c.hex)));
        EXPECT_EQ(reused.unit_size(), 0);  // never half a file
    }
}
