// Walks the shipped tables and fails on anything the game would trip over: a reference to a row
// that does not exist, a text the code asks for that is missing, a name the rules look for that no
// item carries, a Chinese text left empty.

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "TsvTable.h"
#include "bat/StaticTables.h"
#include "inventory/InventoryTextIds.h"
#include "player/PlayerTextIds.h"
#include "ui/UITextIds.h"

namespace {

// The tables that hold item rows. Tests that go through all items loop over this list, so a new
// kind needs an entry here and in both maps below.
const std::vector<std::string> kKindTables = {"TDrug", "TFood", "TWeapon", "TArmor",
                                              "TTool", "TCar",  "TStaff"};
// Maps the first digit of an item id to its kind. Digits 7 and 8 have no kind, so an indexed id
// that begins with either fails the index test.
const std::map<char, std::string> kKindByDigit = {{'1', "Drug"},  {'2', "Food"}, {'3', "Weapon"},
                                                  {'4', "Armor"}, {'5', "Tool"}, {'6', "Car"},
                                                  {'9', "Staff"}};
const std::map<std::string, std::string> kTableOfKind = {
    {"Drug", "TDrug"}, {"Food", "TFood"}, {"Weapon", "TWeapon"}, {"Armor", "TArmor"},
    {"Tool", "TTool"}, {"Car", "TCar"},   {"Staff", "TStaff"}};

// Accepts text that is one integer from start to end. A minus sign is allowed, but spaces, a plus
// sign, trailing characters as in "12a" and values outside int are refused. On failure the
// caller's value is left untouched, so callers set a starting value first.
bool IsInt(const std::string& s, int* value = nullptr) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return false;
    if (value) *value = v;
    return true;
}

struct Entry {
    int count = 0;
    std::string id;
};

// Loads every table named in kStaticTables before each test. Googletest builds a new fixture
// object per test, so no test sees data changed by another. The helpers report problems as test
// failures and go on, which lets one run list many bad rows.
class ShippedTables : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto name : kStaticTables)
            tables[std::string(name)] = TsvTable::Load(ShippedTablesFolder(), std::string(name));
    }

    // The name must be one of kStaticTables, because at throws for a key that was not loaded.
    const TsvTable& T(const std::string& name) { return tables.at(name); }

    std::string KindOf(const std::string& id) { return T("TItem").Get(id, "Type"); }
    // Finds the name in two steps: the index gives the kind, and the kind gives the table that
    // holds the name. An id whose kind has no table yields an empty string.
    std::string NameOf(const std::string& id) {
        auto table = kTableOfKind.find(KindOf(id));
        return table == kTableOfKind.end() ? std::string() : T(table->second).Get(id, "Name");
    }
    // An item id the game can build a stack or a world object from: indexed and in its kind table.
    bool Known(const std::string& id) {
        // Being indexed is not enough. The Type in TItem selects the table, for example Food
        // selects TFood, and the id must have a row there too.
        auto table = kTableOfKind.find(KindOf(id));
        return table != kTableOfKind.end() && T(table->second).Has(id);
    }

    // A count list as the screens read it; records what is wrong with it under `where`.
    std::vector<Entry> Entries(const std::string& text, const std::string& where) {
        bool closed = true;
        std::vector<Entry> entries;
        for (const auto& piece : SplitList(text, ';', &closed)) {
            // The added comma closes the last part, so "2,900302" splits into "2" and "900302". A
            // missing id or a third part then fails the size check below.
            std::vector<std::string> parts = SplitList(piece + ",", ',');
            Entry e;
            // The order of these conditions matters: the size is checked before parts[0] is used,
            // and the count is filled before it is compared. Zero and negative counts are refused
            // here, although RecordText itself reads "-1,900302;" without complaint.
            if (parts.size() != 2 || !IsInt(parts[0], &e.count) || e.count <= 0) {
                ADD_FAILURE() << where << ": bad entry '" << piece << "'";
                continue;
            }
            e.id = parts[1];
            // An unknown id is reported but its entry is still returned, so the caller's checks on
            // list length and position keep working. A malformed entry is skipped instead.
            if (!Known(e.id)) ADD_FAILURE() << where << ": unknown item " << e.id;
            entries.push_back(e);
        }
        EXPECT_TRUE(closed) << where << ": last entry of '" << text << "' is not closed by ';'";
        return entries;
    }

    // Checks just the closing separator. Whether the ids exist is left to the caller, since the
    // lists point into different target tables.
    std::vector<std::string> Ids(const std::string& text, const std::string& where) {
        bool closed = true;
        std::vector<std::string> ids = SplitList(text, ';', &closed);
        EXPECT_TRUE(closed) << where << ": last id of '" << text << "' is not closed by ';'";
        return ids;
    }

    // Filled in SetUp and only read afterwards, so the references handed out by T stay valid for
    // the whole test.
    std::map<std::string, TsvTable> tables;
};

TEST_F(ShippedTables, EveryTableHasTheRecordColumnsAndUniqueKeys) {
    // The expected header of each table, in file order. The vectors are compared as a whole, so a
    // moved, renamed or extra column fails just as a missing one does.
    const std::map<std::string, std::vector<std::string>> columns = {
        {"TItem", {"ID", "Type"}},
        {"TDrug",
         {"ID", "Name", "NameChinese", "Immunity", "Health", "Intro", "IntroChinese", "Weight", "Durable",
          "Effect"}},
        {"TFood",
         {"ID", "Name", "NameChinese", "Hunger", "Thirst", "Freshness", "SideEffect", "Weight", "Durable",
          "SoundType", "Intro", "IntroChinese"}},
        {"TWeapon",
         {"ID", "Name", "NameChinese", "Damage", "Speed", "Clip", "Weight", "Durable", "Intro",
          "IntroChinese"}},
        {"TArmor",
         {"ID", "Name", "NameChinese", "Capacity", "Location", "DamageReduction", "Weight", "Durable",
          "Intro", "IntroChinese"}},
        {"TTool", {"ID", "Name", "NameChinese", "Weight", "Durable", "Intro", "IntroChinese"}},
        {"TCar", {"ID", "Name", "Weight", "Durable", "OilMass", "Intro"}},
        {"TStaff", {"ID", "Name", "NameChinese", "Weight", "Durable", "Intro", "IntroChinese"}},
        {"TLetter", {"Id", "Date", "Intro", "IntroChinese"}},
        {"HandbookOrigin", {"ID", "Name", "TargetList"}},
        {"HandbookTarget", {"ID", "Name", "TargetNumber", "OriginList", "Status"}},
        {"NPCHandbookOrigin", {"NpcID", "Name", "NameChinese", "TargetList", "Intro", "IntroChinese"}},
        {"NPCHandbookTarget", {"ID", "Name", "OriginList", "Status"}},
        {"Resolve", {"ID", "Name", "Number", "Type", "OriginNumber", "OriginList", "Index"}},
        {"LanguageUnit", {"Id", "English", "Chinese"}},
        {"AppPurchase", {"Index", "IapKey", "Content", "NameEnglish", "NameChinese", "Price"}},
    };
    for (const auto& [name, expected] : columns) {
        const TsvTable& t = T(name);
        EXPECT_EQ(t.header, expected) << name;
        EXPECT_FALSE(t.rows.empty()) << name;
        // Problems noticed while the table was loaded are kept in the table itself and turn into
        // failures here, one per problem.
        for (const auto& problem : t.problems) ADD_FAILURE() << problem;
    }
}

TEST_F(ShippedTables, ItemIndexAndKindTablesAgree) {
    for (const auto& id : T("TItem").Keys()) {
        // This must stop the test, because the checks below index into the id and a shorter text
        // would be read past its end.
        ASSERT_EQ(id.size(), 6u) << id;
        EXPECT_TRUE(IsInt(id)) << id;
        EXPECT_EQ(id[1], '0') << id;
        auto kind = kKindByDigit.find(id[0]);
        // Also has to stop the test: kind is dereferenced on the next lines, which is not allowed
        // for the end iterator.
        ASSERT_NE(kind, kKindByDigit.end()) << id << ": no table for its kind digit";
        EXPECT_EQ(KindOf(id), kind->second) << id << ": kind name disagrees with the first digit";
        EXPECT_TRUE(Known(id)) << id << ": indexed but missing from " << kTableOfKind.at(kind->second);
    }
    // The opposite direction: a row in a kind table must be indexed in TItem, and under the kind
    // that leads back to this same table. Without this loop an item missing from the index would
    // go unnoticed.
    for (const auto& table : kKindTables)
        for (const auto& id : T(table).Keys())
            EXPECT_EQ(kTableOfKind.at(KindOf(id)), table)
                << id << " in " << table << " is not indexed as such";
}

TEST_F(ShippedTables, ShownNamesAndTextsAreFilledInBothLanguages) {
    for (const auto& table : kKindTables) {
        const TsvTable& t = T(table);
        for (size_t r = 0; r < t.rows.size(); ++r) {
            std::string where = table + " " + t.rows[r][0];
            std::vector<std::string> shown = {"Name", "Intro"};
            // TCar has no Chinese columns, as its header above shows, so just Name and Intro are
            // required there.
            if (table != "TCar") shown.insert(shown.end(), {"NameChinese", "IntroChinese"});
            for (const auto& column : shown)
                EXPECT_FALSE(t.Cell(r, column).empty()) << where << " " << column;
            // A locker entry stores the name between commas and ends with ";", as in
            // "3,300201,Pistol,Weapon,1,250,7,999,0.1;". A comma inside a name would add a tenth
            // field and the entry would be refused on reading, and a ";" would end it early.
            for (const auto& column : {"Name", "NameChinese"}) {
                std::string name = t.Cell(r, column);
                EXPECT_EQ(name.find_first_of(",;"), std::string::npos) << where << ": '" << name << "'";
            }
        }
    }
    // For the tables that are not item kinds, lists the columns that must hold text in every row.
    const std::vector<std::pair<std::string, std::vector<std::string>>> texts = {
        {"NPCHandbookOrigin", {"Name", "NameChinese", "Intro", "IntroChinese"}},
        {"TLetter", {"Date", "Intro", "IntroChinese"}},
        {"LanguageUnit", {"English", "Chinese"}},
        {"AppPurchase", {"NameEnglish", "NameChinese"}},
    };
    for (const auto& [table, shown] : texts) {
        const TsvTable& t = T(table);
        for (size_t r = 0; r < t.rows.size(); ++r)
            for (const auto& column : shown)
                EXPECT_FALSE(t.Cell(r, column).empty()) << table << " " << t.rows[r][0] << " " << column;
    }
}

TEST_F(ShippedTables, ItemValuesAreWhatTheRulesCanRead) {
    const TsvTable& drugs = T("TDrug");
    for (size_t r = 0; r < drugs.rows.size(); ++r) {
        std::string effect = drugs.Cell(r, "Effect");
        // ReadCureCodes takes at most five digits, so a sixth would be lost silently. An empty
        // Effect passes both checks and means no codes.
        EXPECT_LE(effect.size(), 5u) << drugs.rows[r][0];
        EXPECT_TRUE(std::all_of(effect.begin(), effect.end(), [](char c) { return c >= '0' && c <= '9'; }))
            << drugs.rows[r][0] << ": Effect '" << effect << "'";
    }
    const TsvTable& food = T("TFood");
    for (size_t r = 0; r < food.rows.size(); ++r) {
        // ReadSideEffect turns unreadable text into 0, so a typing error would quietly become "no
        // effect". IsInt is stricter than that reader and also refuses spaces and a plus sign.
        EXPECT_TRUE(IsInt(food.Cell(r, "SideEffect")))
            << food.rows[r][0] << ": SideEffect must be an integer";
        int fresh = 0;
        EXPECT_TRUE(IsInt(food.Cell(r, "Freshness"), &fresh) && fresh > 0) << food.rows[r][0];
    }
    const TsvTable& armor = T("TArmor");
    for (size_t r = 0; r < armor.rows.size(); ++r) {
        int location = 0;
        // RecordText::DismantleKey has shared keys for exactly these four locations. Armour at
        // location 5 would fall back to its own id as key.
        EXPECT_TRUE(IsInt(armor.Cell(r, "Location"), &location) && location >= 1 && location <= 4)
            << armor.rows[r][0] << ": worn slot must be 1 to 4";
    }
    // Wear shows against the table's durability, so a zero would break the bar and the item at once.
    for (const auto& table : {"TWeapon", "TTool"}) {
        const TsvTable& t = T(table);
        for (size_t r = 0; r < t.rows.size(); ++r) {
            int durable = 0;
            EXPECT_TRUE(IsInt(t.Cell(r, "Durable"), &durable) && durable > 0) << table << " " << t.rows[r][0];
        }
    }
    // Cars may start at zero, unlike weapons and tools. Both columns must lie from 0 to 100, with
    // both ends allowed.
    const TsvTable& cars = T("TCar");
    for (size_t r = 0; r < cars.rows.size(); ++r)
        for (const auto& column : {"Durable", "OilMass"}) {
            int v = -1;
            EXPECT_TRUE(IsInt(cars.Cell(r, column), &v) && v >= 0 && v <= 100)
                << cars.rows[r][0] << " " << column;
        }
}

TEST_F(ShippedTables, ItemsTheRulesNameExist) {
    // Held items recognised by their name.
    const std::vector<std::pair<std::string, std::vector<std::string>>> byName = {
        {"TTool",
         {"Gas", "Jack", "Flint", "Binoculars", "Canteen", "Empty Jar", "Fertilizer", "Flashlight",
          "Night-vision", "PlantedSlot", "Campfire", "Generator", "Locker", "Sandbag", "Spotlight",
          "Barbed Wire", "Torch", "Signal shell"}},
        {"TWeapon", {"AWP", "Chainsaw", "Sharp Stone"}},
    };
    for (const auto& [table, names] : byName) {
        // Names are collected into a set first, so each lookup is an exact, case-sensitive match.
        // "torch" or "Torch " would not satisfy "Torch".
        std::set<std::string> present;
        const TsvTable& t = T(table);
        for (size_t r = 0; r < t.rows.size(); ++r) present.insert(t.Cell(r, "Name"));
        for (const auto& name : names)
            EXPECT_TRUE(present.count(name)) << table << " has no item named " << name;
    }
    // Seeds are matched by part of the name, unlike the exact names above, so one tool with "Seed"
    // anywhere in its name is enough.
    bool seed = false;
    for (size_t r = 0; r < T("TTool").rows.size(); ++r)
        seed |= T("TTool").Cell(r, "Name").find("Seed") != std::string::npos;
    EXPECT_TRUE(seed) << "no tool a planting plot takes";

    // Ids the code names, with the name the code expects where it gives one.
    const std::vector<std::pair<std::string, std::string>> byId = {
        {"500401", ""},
        {"500701", "Signal shell"},
        {"300801", "Sharp Stone"},
        {"500605", "Torch"},
        {"500601", "Locker"},
        {"500602", "Campfire"},
        {"500501", "Generator"},
        {"500603", "Sandbag"},
        {"500502", "Spotlight"},
        {"500301", "Canteen"},
        {"500607", "Empty Jar"},
        {"500606", ""},
        {"200401", ""},
        {"200402", ""},
        {"200403", "Canned Infected Water"},
        {"200404", "Jugged Infected Water"},
        {"200405", ""},
        {"200406", ""},
        {"200407", ""},
        {"200107", "Chips"},
        {"200201", ""},
        {"200202", ""},
        {"200203", ""},
        {"200204", ""},
        {"200205", ""},
        {"900201", ""},
        {"900301", ""},
        {"900302", ""},
        {"200101", ""},
        {"200102", ""},
    };
    for (const auto& [id, name] : byId) {
        EXPECT_TRUE(Known(id)) << id;
        // An empty expected name means that the id must exist but may be called anything.
        if (!name.empty()) {
            EXPECT_EQ(NameOf(id), name) << id;
        }
    }
    // A new NPC's bag: it eats and drinks from these, so each must feed or water it.
    for (const auto& id : {"200101", "200102"}) {
        int hunger = 0, thirst = 0;
        // The result of IsInt can be dropped here: on unreadable text hunger stays 0, and the row
        // then passes only if its thirst value is at least 1.
        IsInt(T("TFood").Get(id, "Hunger"), &hunger);
        IsInt(T("TFood").Get(id, "Thirst"), &thirst);
        EXPECT_TRUE(hunger >= 1 || thirst >= 1) << id;
    }
}

TEST_F(ShippedTables, EveryDropRangeAndSpawnPrefixHasRows) {
    // A run of consecutive ids. {200101, 34} covers 200101 to 200134, since the loop below stops
    // before first + count.
    struct Range {
        int first;
        int count;
    };
    const std::vector<Range> food = {{200101, 34}, {200401, 1}};
    const std::vector<Range> other = {{300101, 5},  {300201, 5}, {300301, 1}, {300401, 1}, {300601, 3},
                                      {400101, 33}, {400301, 6}, {400401, 3}, {400501, 4}, {400601, 1},
                                      {400701, 1},  {400801, 1}, {500101, 2}, {500201, 2}, {500301, 1},
                                      {500401, 1},  {500501, 1}, {900101, 2}, {900201, 6}, {900401, 2}};
    // Every id in a run must have a row, so removing an item from the middle of a run fails here
    // even if nothing else refers to it.
    for (const auto& ranges : {food, other})
        for (const auto& range : ranges)
            for (int id = range.first; id < range.first + range.count; ++id)
                EXPECT_TRUE(Known(std::to_string(id))) << "dropped id " << id << " has no row";
    // Checks the kind for the first id of each food run. The rest follow from the index test, as
    // ids in one run share their first digit.
    for (const auto& range : food) EXPECT_EQ(KindOf(std::to_string(range.first)), "Food");

    // Kind code and the areas of its spawn-point enumeration.
    const std::vector<std::pair<std::string, std::vector<int>>> areas = {
        {"10", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, {"20", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"30", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, {"40", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"50", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, {"60", {1, 2, 5}},
        {"90", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    std::set<std::string> prefixes;
    // The first four digits of an id are its kind code and area, so 300201 contributes "3002",
    // which stands for code 30 and area 2.
    for (const auto& table : kKindTables)
        for (const auto& id : T(table).Keys()) prefixes.insert(id.substr(0, 4));
    for (const auto& [code, list] : areas)
        for (int area : list) {
            // The area is padded to two digits: code "10" gives "1003" for area 3 and "1010" for
            // area 10. Without the zero, area 3 would give "103", which no four-digit prefix can
            // match.
            std::string prefix = code + (area < 10 ? "0" : "") + std::to_string(area);
            EXPECT_TRUE(prefixes.count(prefix)) << "spawn prefix " << prefix << " has no item";
        }
}

TEST_F(ShippedTables, CraftingRecipesReferToKnownRows) {
    const TsvTable& origins = T("HandbookOrigin");
    const TsvTable& targets = T("HandbookTarget");
    for (const auto& id : origins.Keys()) {
        EXPECT_TRUE(Known(id)) << "ingredient " << id;
        // The name is stored both here and in the item's own table, so renaming an item means
        // changing both places.
        EXPECT_EQ(origins.Get(id, "Name"), NameOf(id)) << "ingredient row template of " << id;
        // Links between ingredients and targets are stored on both sides. This loop follows them
        // from ingredient to target, and the end of the test follows them back.
        for (const auto& target : Ids(origins.Get(id, "TargetList"), "HandbookOrigin " + id))
            EXPECT_TRUE(targets.Has(target)) << id << " serves unknown target " << target;
    }
    const std::set<std::string> berries = {"200201", "200202", "200203", "200204", "200205"};
    for (const auto& id : targets.Keys()) {
        std::string where = "HandbookTarget " + id;
        EXPECT_TRUE(Known(id)) << where;
        EXPECT_EQ(targets.Get(id, "Name"), NameOf(id)) << where << ": recipe cell template";
        std::string recipe = targets.Get(id, "OriginList");
        // Both recipe forms end up here: a plain recipe as a single alternative, one with "%" as
        // several. The reverse check at the end can then treat them alike.
        std::vector<std::vector<Entry>> alternatives;
        if (recipe.find('%') == std::string::npos) {
            alternatives.push_back(Entries(recipe, where));
            EXPECT_FALSE(alternatives.back().empty()) << where;
        } else {
            // The screens are built for one such recipe: a stone first, then one berry.
            EXPECT_EQ(id, "200407") << where << ": alternatives are shown only for the berry recipe";
            bool closed = true;
            // "1,900302;1,200201;%1,900302;1,200202;%" splits into two lists of two entries each.
            // In both, 900302 comes first and a berry second.
            for (const auto& alt : SplitList(recipe, '%', &closed)) {
                alternatives.push_back(Entries(alt, where));
                const auto& e = alternatives.back();
                // Stops the test if the length is wrong, because the next two lines read e[0] and
                // e[1] without a further check.
                ASSERT_EQ(e.size(), 2u) << where << ": '" << alt << "'";
                EXPECT_EQ(e[0].id, "900302") << where;
                EXPECT_TRUE(berries.count(e[1].id)) << where << ": " << e[1].id << " is no berry";
            }
            EXPECT_TRUE(closed) << where << ": last alternative not closed by '%'";
        }
        // The handbook offers a target through its ingredients, so each must list it.
        for (const auto& alternative : alternatives)
            for (const auto& e : alternative) {
                // Splits directly instead of calling Ids, because the closing ";" of this list was
                // already checked in the first loop and would be reported again for every recipe
                // that uses the ingredient.
                std::vector<std::string> served = SplitList(origins.Get(e.id, "TargetList"), ';');
                EXPECT_TRUE(std::count(served.begin(), served.end(), id))
                    << where << ": ingredient " << e.id << " is not an origin serving it";
            }
    }
}

TEST_F(ShippedTables, NpcRecipesReferToKnownRows) {
    const TsvTable& npcs = T("NPCHandbookOrigin");
    const TsvTable& targets = T("NPCHandbookTarget");
    // Compares the whole key list, so adding, removing or reordering an NPC has to be matched
    // here.
    EXPECT_EQ(npcs.Keys(), (std::vector<std::string>{"1001", "1002", "1003"}));
    // Gathers the ids that the NPCs offer, so that the second loop can find recipes which no NPC
    // makes.
    std::set<std::string> offered;
    for (const auto& npc : npcs.Keys()) {
        EXPECT_FALSE(T("TItem").Has(npc)) << npc << " would be looked up as an item";
        for (const auto& id : Ids(npcs.Get(npc, "TargetList"), "NPC " + npc)) {
            EXPECT_TRUE(targets.Has(id)) << "NPC " << npc << " offers unknown " << id;
            offered.insert(id);
        }
    }
    // Food and Car are left out, so an NPC recipe that needs either of them fails below.
    const std::set<std::string> tileKinds = {"Drug", "Weapon", "Armor", "Tool", "Staff"};
    for (const auto& id : targets.Keys()) {
        std::string where = "NPCHandbookTarget " + id;
        EXPECT_TRUE(Known(id)) << where;
        EXPECT_TRUE(offered.count(id)) << where << ": no NPC makes it";
        EXPECT_EQ(targets.Get(id, "Name"), NameOf(id)) << where;
        std::string recipe = targets.Get(id, "OriginList");
        // NPC recipes have no alternatives. Entries splits at ";" and would take a "%" as part of
        // a count or id.
        EXPECT_EQ(recipe.find('%'), std::string::npos) << where;
        auto entries = Entries(recipe, where);
        EXPECT_FALSE(entries.empty()) << where;
        for (const auto& e : entries)
            EXPECT_TRUE(tileKinds.count(KindOf(e.id))) << where << ": no tile for " << e.id;
    }
}

TEST_F(ShippedTables, DismantlingHoldsEveryKeyTheScreenDerives) {
    const TsvTable& resolve = T("Resolve");
    // The shared armour keys that RecordText::DismantleKey returns: locations 1 and 3 use the
    // first, 2 the second and 4 the third.
    std::vector<std::string> derived = {"4x_1_3", "4x_2", "4x_4"};
    // These six foods need two rows each, one under the plain id and one with "_1" for the lower
    // freshness. 200123 at 60 looks up "200123_1", at 61 "200123".
    for (int id = 200120; id <= 200125; ++id) {
        derived.push_back(std::to_string(id));
        derived.push_back(std::to_string(id) + "_1");
    }
    for (const auto& key : derived) EXPECT_TRUE(resolve.Has(key)) << "dismantling key " << key;
    for (const auto& key : resolve.Keys()) {
        // A key that is not derived must be an ordinary item id, which catches misspelt keys that
        // no lookup would ever reach.
        if (std::find(derived.begin(), derived.end(), key) == derived.end()) {
            EXPECT_TRUE(Known(key)) << "dismantling key " << key << " is neither derived nor an item";
        }
        auto outputs = Entries(resolve.Get(key, "OriginList"), "Resolve " + key);
        EXPECT_FALSE(outputs.empty()) << key;
        for (const auto& e : outputs)
            EXPECT_EQ(KindOf(e.id), "Staff") << "Resolve " << key << " gives " << e.id;
    }
}

TEST_F(ShippedTables, LettersAndShopEntriesAreComplete) {
    // The expected keys are 10000 to 10010, eleven letters in ascending order. Their order in the
    // table counts too.
    std::vector<std::string> letters = {"10000"};
    for (int n = 1; n <= 10; ++n) letters.push_back(std::to_string(10000 + n));
    EXPECT_EQ(T("TLetter").Keys(), letters);

    const TsvTable& shop = T("AppPurchase");
    std::vector<std::string> entries;
    for (int i = 0; i <= 14; ++i) entries.push_back(std::to_string(i));
    EXPECT_EQ(shop.Keys(), entries);
    for (const auto& index : shop.Keys()) {
        std::string price = shop.Get(index, "Price");
        // The empty check has to come first, because std::stod throws on text without a number.
        EXPECT_TRUE(!price.empty() && std::stod(price) >= 0)
            << "entry " << index << " price '" << price << "'";
        int i = std::stoi(index);
        // Entries 12 to 14 are not item packs, so their Content is not read as a count list. Their
        // price has been checked by this point.
        if (i > 11) continue;
        // A pack fills the new bag cell by cell, and a new bag has 10 cells.
        auto pack = Entries(shop.Get(index, "Content"), "AppPurchase " + index);
        EXPECT_FALSE(pack.empty()) << "pack " << index;
        EXPECT_LE(pack.size(), 10u) << "pack " << index;
    }
}

TEST_F(ShippedTables, EveryTextTheCodeAsksForIsThere) {
    // The code's own lists, then ids of screens still to come.
    std::vector<int> ids(PlayerTextIds::kPlayerTextIds.begin(), PlayerTextIds::kPlayerTextIds.end());
    // Screens keep their own id lists, so a text added to one of them is checked here without
    // changing this test. An id that occurs twice is merely looked up twice.
    ids.insert(ids.end(), UITextIds::kUITextIds.begin(), UITextIds::kUITextIds.end());
    ids.insert(ids.end(), InventoryTextIds::kInventoryTextIds.begin(),
               InventoryTextIds::kInventoryTextIds.end());
    // The literal ids from here on are in none of the lists' names and must be extended by hand.
    // The loops include their upper bound.
    for (int id : {1017, 1025, 1030, 1031, 20027, 20028}) ids.push_back(id);
    for (int id = 20014; id <= 20025; ++id) ids.push_back(id);
    for (int id = 20100; id <= 20122; ++id) ids.push_back(id);
    for (int id = 30001; id <= 30013; ++id) ids.push_back(id);
    const TsvTable& texts = T("LanguageUnit");
    for (int id : ids) EXPECT_TRUE(texts.Has(std::to_string(id))) << "text " << id;

    // Formats: exactly one {0} and no other brace, so formatting cannot fail.
    for (const auto& id : {"20014", "20028"})
        for (const auto& column : {"English", "Chinese"}) {
            std::string text = texts.Get(id, column);
            auto at = text.find("{0}");
            EXPECT_NE(at, std::string::npos) << id << " " << column;
            // Removes the first placeholder, three characters long, from the copy. A second "{0}"
            // or a stray brace remains and is found below. The guard is needed because EXPECT_NE
            // does not stop the test and erase throws when given npos.
            if (at != std::string::npos) text.erase(at, 3);
            EXPECT_EQ(text.find_first_of("{}"), std::string::npos) << id << " " << column;
        }
}

}  // namespace
