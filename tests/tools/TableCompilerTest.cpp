/*
 * Runs the table compiler on small tab-separated texts and compares either the bytes it makes or
 * the exact wording of its errors. Good input is parsed back through the protobuf record types, so
 * the checks read field values rather than raw bytes. The reference tests pass several tables
 * together, because item ids in one are looked up among the rows of another. The last test starts
 * the built tool as a process to see what happens to a file on disk.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bat/Records.h"
#include "bat/StaticExcel.pb.h"
#include "tools/tablegen/TableCompiler.h"

namespace {

std::string Fixture(const std::string& name) {
    // Binary mode keeps CRLF line ends as stored, so the compiler itself has to cope with them.
    std::ifstream in(std::string(SURVIVAL_TEST_DATA) + "/tablegen/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string OnlyError(const TableCompiler::Result& result) {
    // A wrong count comes back as text, so the caller's comparison prints it beside the expected
    // message; it also keeps front() off an empty list.
    if (result.errors.size() != 1) return "expected one error, got " + std::to_string(result.errors.size());
    return result.errors.front();
}

}  // namespace

TEST(TableCompilerTest, CompilesRowsInFileOrderWithEscapesAndDefaults) {
    const auto result = TableCompiler::Compile("TFood", Fixture("TFood.tsv"), "TFood.tsv");
    ASSERT_TRUE(result.ok()) << result.errors.front();
    auto foods = Records::Parse<ProtoData::TFoodColl>(result.bytes);
    ASSERT_TRUE(foods);
    ASSERT_EQ(foods->unit_size(), 2);
    const auto& apple = foods->unit(0);
    EXPECT_EQ(apple.id(), "200101");
    EXPECT_EQ(apple.namechinese(), "苹果");
    EXPECT_EQ(apple.weight(), 0.3f);
    EXPECT_EQ(apple.intro(), "A red apple.\nCrisp.");
    EXPECT_EQ(apple.sideeffect(), "0");
    const auto& water = foods->unit(1);
    EXPECT_EQ(water.hunger(), 0);  // empty cell
    EXPECT_EQ(water.sideeffect(), "-5");
    EXPECT_EQ(water.intro(), "Tab\there, slash\\");
    EXPECT_EQ(water.introchinese(), "");
    EXPECT_EQ(result.bytes, Records::Write(*foods));  // canonical

    const auto texts =
        TableCompiler::Compile("LanguageUnit", Fixture("LanguageUnit.tsv"), "LanguageUnit.tsv");
    ASSERT_TRUE(texts.ok()) << texts.errors.front();
    auto units = Records::Parse<ProtoData::LanguageUnitColl>(texts.bytes);
    ASSERT_TRUE(units);
    ASSERT_EQ(units->unit_size(), 2);  // CRLF line ends, id 0 kept as a row
    EXPECT_EQ(units->unit(0).id(), 0);
    EXPECT_EQ(units->unit(1).chinese(), "使用");
}

TEST(TableCompilerTest, HeaderOnlyGivesAnEmptyTable) {
    const auto result = TableCompiler::Compile("TLetter", "Id\tDate\n", "TLetter.tsv");
    ASSERT_TRUE(result.ok());
    // A protobuf message without rows serialises to zero bytes. A failed compile gives empty bytes
    // too, so ok() is what tells the two apart.
    EXPECT_EQ(result.bytes, "");
}

TEST(TableCompilerTest, BadTablesNameFileLineAndColumn) {
    // Columns start at 1 and count characters, with a tab as one. In "ID, tab, Name, tab, Colour"
    // the third cell starts at 2 + 1 + 4 + 1 + 1 = 9. Two Chinese characters and a tab put the
    // next cell at 4, where counting UTF-8 bytes would give 8.
    const struct {
        const char* name;
        const char* table;
        std::string tsv;
        std::string error;
    } cases[] = {
        {"unknown column", "TTool", "ID\tName\tColour\n",
         "t.tsv:1:9: error: unknown column \"Colour\" in TTool"},
        {"column twice", "TTool", "ID\tName\tID\n", "t.tsv:1:9: error: column \"ID\" given twice"},
        {"not an integer", "TTool", "ID\tDurable\n500101\t12x\n",
         "t.tsv:2:8: error: Durable: \"12x\" is not an integer"},
        {"too big", "TTool", "ID\tDurable\n500101\t2147483648\n",
         "t.tsv:2:8: error: Durable: \"2147483648\" does not fit a 32-bit integer"},
        {"decimal comma", "TTool", "ID\tWeight\n500101\t0,5\n",
         "t.tsv:2:8: error: Weight: \"0,5\" is not a decimal number"},
        {"not finite", "TTool", "ID\tWeight\n500101\tnan\n",
         "t.tsv:2:8: error: Weight: \"nan\" is not a decimal number"},
        {"bool", "HandbookTarget", "ID\tStatus\n300101\ttrue\n",
         "t.tsv:2:8: error: Status: \"true\" is not a bool (0 or 1)"},
        {"columns counted in characters", "TTool", "NameChinese\tDurable\n火把\tx\n",
         "t.tsv:2:4: error: Durable: \"x\" is not an integer"},
        {"invalid UTF-8", "TTool", "ID\tName\n500101\tTo\xFFrch\n", "t.tsv:2:10: error: invalid UTF-8"},
        {"bad escape", "TTool", "ID\tIntro\n500101\tab\\q\n", "t.tsv:2:10: error: unknown escape \\q"},
        {"cell count", "TTool", "ID\tName\n500101\tTorch\textra\n",
         "t.tsv:2:1: error: 3 cells, but the header has 2"},
        {"repeated key", "TTool", "ID\tName\n500101\tA\n500102\tB\n500101\tC\n",
         "t.tsv:4:1: error: ID: repeated key \"500101\" (first on line 2)"},
        {"repeated integer key", "LanguageUnit", "English\tId\na\t\nb\t0\n",
         "t.tsv:3:3: error: Id: repeated key \"0\" (first on line 2)"},
        {"id of another kind", "TFood", "Name\tID\nApple\t100101\n",
         "t.tsv:2:7: error: ID: item id \"100101\" does not start with 2, the digit of Food"},
        {"index disagrees with its type", "TItem", "ID\tType\n300101\tTool\n",
         "t.tsv:2:1: error: ID: item id \"300101\" does not start with 5, the digit of Tool"},
        {"unknown kind", "TItem", "ID\tType\n300101\tGun\n",
         "t.tsv:2:8: error: Type: \"Gun\" is not an item kind"},
        {"not a table", "TSeeds", "ID\n", "t.tsv:1:1: error: \"TSeeds\" is not a table of the game"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = TableCompiler::Compile(c.table, c.tsv, "t.tsv");
        EXPECT_EQ(OnlyError(result), c.error);
        // One bad row withholds the whole table: the repeated key case has two good rows before
        // the error and still yields no bytes.
        EXPECT_EQ(result.bytes, "");
    }
}

TEST(TableCompilerTest, ReportsEveryBadRow) {
    // Row 2 has a bad integer and row 3 an id that starts with 4 instead of 5, the digit of Tool;
    // row 4 is good. Two errors show that compiling goes on after the first bad row.
    const auto result =
        TableCompiler::Compile("TTool", "ID\tDurable\n500101\tx\n400101\t1\n500102\t2\n", "t.tsv");
    ASSERT_EQ(result.errors.size(), 2u);
    EXPECT_NE(result.errors[0].find("t.tsv:2:"), std::string::npos);
    EXPECT_NE(result.errors[1].find("t.tsv:3:"), std::string::npos);
}

namespace {

TEST(TableReferences, ADanglingItemIdIsReportedAtItsLineAndColumn) {
    const std::vector<TableCompiler::Source> sources = {
        {"TItem", "ID\tType\n200101\tFood\n900301\tStaff\n", "TItem.tsv"},
        {"HandbookTarget", "ID\tName\tTargetNumber\tOriginList\n300501\tSpear\t1\t2,900301;1,900999;\n",
         "HandbookTarget.tsv"},
        {"NPCHandbookTarget", "ID\tName\tOriginList\n500501\tGen\t1,200101;%2,900398;\n",
         "NPCHandbookTarget.tsv"},
        {"AppPurchase", "Index\tIapKey\tContent\n0\tpack\t3,200101;\n1\tpack2\t1,100777;\n",
         "AppPurchase.tsv"},
        {"Resolve", "ID\tOriginList\n4x\t1,200101;\n", "Resolve.tsv"},
    };
    // The column is that of the id inside its cell, not of the cell. In the HandbookTarget row the
    // list starts at 16, "2,900301;" takes nine characters and "1," two more, so 900999 is at 27.
    // A % before the amount, as in the NPC row, does not hide the id after it.
    EXPECT_EQ(TableCompiler::CheckReferences(sources),
              (std::vector<std::string>{
                  "HandbookTarget.tsv:2:27: error: item 900999 in OriginList is no row of TItem",
                  "NPCHandbookTarget.tsv:2:24: error: item 900398 in OriginList is no row of TItem",
                  "AppPurchase.tsv:3:11: error: item 100777 in Content is no row of TItem",
              }));
    // The key 4x is not a number, yet the row raises no error, as its one reference, 200101, is a
    // row of TItem.
    EXPECT_TRUE(TableCompiler::CheckReferences({sources[0], sources[4]}).empty());
}

TEST(TableReferences, TheCompilerRefusesToWriteOverItsInput) {
    auto dir = std::filesystem::temp_directory_path() / ("tablegen-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto tsv = (dir / "TItem.tsv").string();
    std::ofstream(tsv) << "ID\tType\n200101\tFood\n";
    // The same path is given as input and output. A nonzero exit alone would not show that the
    // file survived, so its header is read back afterwards.
    std::string command = std::string(TABLEGEN_BINARY) + " " + tsv + " " + tsv + " 2>/dev/null";
    EXPECT_NE(std::system(command.c_str()), 0);
    std::ifstream in(tsv);
    std::string header;
    std::getline(in, header);
    EXPECT_EQ(header, "ID\tType");
    std::filesystem::remove_all(dir);
}

}  // namespace
