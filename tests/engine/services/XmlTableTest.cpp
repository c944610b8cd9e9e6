/*
 * Checks how XmlTable answers path queries over parsed XML. A path alternates element names with
 * zero-based indexes; Count ends on a name, while Value ends on an index for text or on @name for
 * an attribute. Parsing comes first, and a bad document or a bad path must give a plain result: a
 * zero count or no value.
 */
#include <gtest/gtest.h>

#include "engine/XmlTable.h"

using namespace engine;

namespace {

const char* kTable = R"(<?xml version="1.0" encoding="utf-8"?>
<ROOT>
  <table id="300801" EquipmentType="7" BasicType="0" SpecialType="255" BasicValue="15" SpecialValue="0"/>
  <note>not a row</note>
  <table id="400101" EquipmentType="5" BasicType="1" SpecialType="255" BasicValue="-3" SpecialValue="0"/>
</ROOT>)";

TEST(XmlTableTest, PathQueriesOnASmallTable) {
    auto xml = XmlTable::Parse(kTable);
    ASSERT_TRUE(xml.ok()) << xml.error();
    EXPECT_EQ(xml.Count("ROOT>0>table"), 2);
    EXPECT_EQ(xml.Count("ROOT"), 1);
    EXPECT_EQ(xml.Count("ROOT>1>table"), 0);
    EXPECT_EQ(xml.Count("ROOT>0>row"), 0);

    struct Case {
        const char* path;
        std::optional<std::string> value;
    };
    // Indexes run among siblings of one name, so table>1 is the row with id 400101 although a note
    // stands between the two. A bad index, an empty step or an unknown attribute gives nullopt,
    // not an empty string.
    const Case cases[] = {
        {"ROOT>0>table>0>@id", "300801"},     {"ROOT>0>table>1>@id", "400101"},
        {"ROOT>0>table>1>@BasicValue", "-3"}, {"ROOT>0>note>0", "not a row"},
        {"ROOT>0>table>2>@id", std::nullopt}, {"ROOT>0>table>0>@Missing", std::nullopt},
        {"ROOT>0>table>x>@id", std::nullopt}, {"ROOT>0>table>>@id", std::nullopt},
        {"ROOT>0>table>0>@", std::nullopt},   {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(xml.Value(c.path), c.value);
    }
}

TEST(XmlTableTest, ParseFailureIsReportedNotThrown) {
    for (const char* text : {"<ROOT><table id=\"1\"></ROOT>", "<ROOT><table id=\"1\"/>", "not xml <<<"}) {
        SCOPED_TRACE(text);
        auto xml = XmlTable::Parse(text);
        EXPECT_FALSE(xml.ok());
        EXPECT_FALSE(xml.error().empty());
        EXPECT_EQ(xml.Count("ROOT>0>table"), 0);
        EXPECT_EQ(xml.Value("ROOT>0>table>0>@id"), std::nullopt);
    }
    // A well-formed root without rows is a success, so a zero count alone does not tell failure.
    auto empty = XmlTable::Parse("<ROOT/>");
    EXPECT_TRUE(empty.ok());
    EXPECT_EQ(empty.Count("ROOT>0>table"), 0);
}

}  // namespace
