/*
 * Checks a tab-separated table against its protobuf message type and serialises its rows,
 * gathering errors with line and column instead of stopping at the first. Compile runs in stages:
 * table name, UTF-8, header, then rows. Each of the first three returns early on errors, because
 * the next stage relies on it. Within the row stage errors pile up, and bytes are written only if
 * none did. CheckReferences is a separate pass over the raw text of several tables and needs no
 * prior Compile; both share the line and cell splitters and the column counting.
 */
#include "tools/tablegen/TableCompiler.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "bat/Records.h"
#include "bat/StaticExcel.pb.h"
#include "bat/StaticTables.h"

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

namespace {

// Kind number of each item kind name; an item id starts with its kind's digit.
const std::map<std::string, int, std::less<>> kKinds = {
    {"Drug", 1}, {"Food", 2},       {"Weapon", 3}, {"Armor", 4}, {"Tool", 5},
    {"Car", 6},  {"Collection", 7}, {"Seed", 8},   {"Staff", 9},
};

// The per-kind tables and the kind their ids must carry.
const std::map<std::string, std::string, std::less<>> kKindTables = {
    {"TDrug", "Drug"}, {"TFood", "Food"}, {"TWeapon", "Weapon"}, {"TArmor", "Armor"},
    {"TTool", "Tool"}, {"TCar", "Car"},   {"TStaff", "Staff"},
};

// raw is a view into the line it was cut from, so a cell is valid only as long as the table text
// is.
struct Cell {
    std::string_view raw;
    size_t offset = 0;  // byte offset of the cell in its line
};

// Reports errors and converts single cells for one table; SplitCells and Column are static because
// CheckReferences uses them without an instance.
class Compiler {
public:
    Compiler(const std::string& file, std::vector<std::string>& errors) : mFile(file), mErrors(errors) {}

    // Takes a zero-based byte offset into text and prints a one-based column. An empty text with
    // offset 0 gives column 1, which serves errors that belong to no particular cell.
    void Error(size_t line, std::string_view text, size_t offset, const std::string& message) {
        mErrors.push_back(mFile + ":" + std::to_string(line) + ":" + std::to_string(Column(text, offset)) +
                          ": error: " + message);
    }

    // Characters, not bytes, so the column matches what an editor shows.
    static size_t Column(std::string_view text, size_t offset) {
        size_t column = 1;
        // UTF-8 continuation bytes have the form 10xxxxxx and are not counted. For "é", a tab and
        // "x", the x sits at byte 3: the lead byte and the tab count, the continuation byte does
        // not, so the column is 3.
        for (size_t i = 0; i < offset && i < text.size(); ++i)
            if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++column;
        return column;
    }

    // Yields one cell more than there are tabs: "a" followed by a tab gives "a" at offset 0 and an
    // empty cell at offset 2, and an empty line gives one empty cell. Escapes stay unresolved so
    // that offsets match the source line.
    static std::vector<Cell> SplitCells(std::string_view line) {
        std::vector<Cell> cells;
        size_t start = 0;
        while (true) {
            const size_t tab = line.find('\t', start);
            cells.push_back(
                {line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start),
                 start});
            if (tab == std::string_view::npos) return cells;
            start = tab + 1;
        }
    }

    // Runs after the split on tabs, so an escaped tab ends up inside a cell's text rather than
    // dividing it. Returns nothing once an error has been reported.
    std::optional<std::string> Unescape(size_t lineNo, std::string_view line, const Cell& cell) {
        std::string out;
        for (size_t i = 0; i < cell.raw.size(); ++i) {
            const char c = cell.raw[i];
            if (c != '\\') {
                out += c;
                continue;
            }
            const char next = i + 1 < cell.raw.size() ? cell.raw[i + 1] : '\0';
            if (next == 't')
                out += '\t';
            else if (next == 'n')
                out += '\n';
            else if (next == '\\')
                out += '\\';
            else {
                // cell.offset + i is the position of the backslash itself, so the error points
                // into the cell and not at its start.
                Error(lineNo, line, cell.offset + i,
                      next ? std::string("unknown escape \\") + next : "a lone \\ ends the cell");
                return std::nullopt;
            }
            // Steps over the second character of the escape; otherwise an escaped backslash would
            // be read again as the start of another escape.
            ++i;
        }
        return out;
    }

    // Stores one cell's text into its field; false (with an error) when it does not parse.
    bool SetField(Message& record, const FieldDescriptor* field, const std::string& text, size_t lineNo,
                  std::string_view line, const Cell& cell) {
        if (text.empty()) return true;  // the field's default
        const auto* reflection = record.GetReflection();
        const char* begin = text.data();
        const char* end = begin + text.size();
        const auto fail = [&](const std::string& what) {
            Error(lineNo, line, cell.offset, field->name() + ": \"" + text + "\" " + what);
            return false;
        };
        switch (field->cpp_type()) {
            case FieldDescriptor::CPPTYPE_INT32: {
                int32_t value = 0;
                // from_chars takes no leading space or plus sign and stops at the first character
                // it cannot use. "12x" yields 12 with ptr at the x, which is why ptr has to equal
                // end.
                auto [ptr, ec] = std::from_chars(begin, end, value);
                // Tested before the general failure so that a well-formed number such as
                // 3000000000 gets its own message.
                if (ec == std::errc::result_out_of_range) return fail("does not fit a 32-bit integer");
                if (ec != std::errc() || ptr != end) return fail("is not an integer");
                reflection->SetInt32(&record, field, value);
                return true;
            }
            case FieldDescriptor::CPPTYPE_FLOAT: {
                float value = 0;
                auto [ptr, ec] = std::from_chars(begin, end, value,
                                                 std::chars_format::fixed | std::chars_format::scientific);
                // from_chars also accepts "inf" and "nan", so isfinite has to reject them. A value
                // beyond float's range arrives here through ec and gets the same message.
                if (ec != std::errc() || ptr != end || !std::isfinite(value))
                    return fail("is not a decimal number");
                reflection->SetFloat(&record, field, value);
                return true;
            }
            case FieldDescriptor::CPPTYPE_BOOL:
                if (text != "0" && text != "1") return fail("is not a bool (0 or 1)");
                reflection->SetBool(&record, field, text == "1");
                return true;
            case FieldDescriptor::CPPTYPE_STRING:
                reflection->SetString(&record, field, text);
                return true;
            // Other field types, such as nested messages, have no text form here; an empty cell
            // has already returned above and is accepted for them.
            default:
                return fail("cannot be given in a table");
        }
    }

private:
    const std::string& mFile;
    std::vector<std::string>& mErrors;
};

// Keeps blank lines as empty views, so index + 1 is the line number in the source. A final newline
// adds no extra line, and empty input gives an empty list.
std::vector<std::string_view> SplitLines(std::string_view tsv) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < tsv.size()) {
        size_t end = tsv.find('\n', start);
        if (end == std::string_view::npos) end = tsv.size();
        std::string_view line = tsv.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// The key field has to be an int32 or a string, as these are the two getters used.
std::string KeyText(const Message& record, const FieldDescriptor* key) {
    const auto* reflection = record.GetReflection();
    if (key->cpp_type() == FieldDescriptor::CPPTYPE_INT32)
        return std::to_string(reflection->GetInt32(record, key));
    return reflection->GetString(record, key);
}

}  // namespace

const std::vector<std::string>& TableCompiler::Tables() {
    static const std::vector<std::string> tables(kStaticTables.begin(), kStaticTables.end());
    return tables;
}

TableCompiler::Result TableCompiler::Compile(const std::string& table, std::string_view tsv,
                                             const std::string& file) {
    Result result;
    // The compiler writes straight into result.errors, so result.ok() turns false as soon as an
    // error is reported.
    Compiler compiler(file, result.errors);
    const auto& tables = Tables();
    // Stops unlisted names before the descriptor lookups below, whose results are used without a
    // null test.
    if (std::find(tables.begin(), tables.end(), table) == tables.end()) {
        compiler.Error(1, "", 0, "\"" + table + "\" is not a table of the game");
        return result;
    }
    // The generated TItem type serves only to reach the schema file that holds the message types
    // looked up by name: for "TItem", the row type TItem and the collection type TItemColl.
    const auto* schema = ProtoData::TItem::descriptor()->file();
    const Descriptor* rowType = schema->FindMessageTypeByName(table);
    const Descriptor* collType = schema->FindMessageTypeByName(table + "Coll");
    auto* factory = google::protobuf::MessageFactory::generated_factory();
    std::unique_ptr<Message> collection(factory->GetPrototype(collType)->New());
    const FieldDescriptor* unit = collType->FindFieldByName("Unit");
    // The key is the field numbered 1 in the schema, wherever its column stands in the table.
    const FieldDescriptor* key = rowType->FindFieldByNumber(1);

    const auto lines = SplitLines(tsv);
    for (size_t i = 0; i < lines.size(); ++i) {
        const size_t bad = Records::FirstInvalidUtf8(lines[i]);
        if (bad != std::string_view::npos) compiler.Error(i + 1, lines[i], bad, "invalid UTF-8");
    }
    if (!result.ok()) return result;
    if (lines.empty()) {
        compiler.Error(1, "", 0, "no header row");
        return result;
    }

    // Header: the field of every column.
    std::vector<const FieldDescriptor*> columns;
    std::map<std::string, size_t, std::less<>> columnOf;
    for (const Cell& cell : Compiler::SplitCells(lines[0])) {
        const FieldDescriptor* field = rowType->FindFieldByName(std::string(cell.raw));
        if (!field)
            compiler.Error(1, lines[0], cell.offset,
                           "unknown column \"" + std::string(cell.raw) + "\" in " + table);
        else if (columnOf.count(cell.raw))
            compiler.Error(1, lines[0], cell.offset, "column \"" + std::string(cell.raw) + "\" given twice");
        else
            columnOf[std::string(cell.raw)] = columns.size();
        // Added even when the lookup failed, so that positions stay in step with the header cells;
        // the return below keeps a null field from reaching SetField.
        columns.push_back(field);
    }
    if (!result.ok()) return result;

    const auto kindTable = kKindTables.find(table);
    std::map<std::string, size_t> keyLines;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const size_t lineNo = i + 1;
        if (line.empty()) continue;
        const auto cells = Compiler::SplitCells(line);
        // Cells are matched to fields by position, so the counts must agree before columns is
        // indexed.
        if (cells.size() != columns.size()) {
            compiler.Error(lineNo, line, 0,
                           std::to_string(cells.size()) + " cells, but the header has " +
                               std::to_string(columns.size()));
            continue;
        }
        // The row joins the collection before it is checked. A faulty one stays there, but any
        // error keeps the collection from being written.
        Message* row = collection->GetReflection()->AddMessage(collection.get(), unit);
        bool rowOk = true;
        for (size_t c = 0; c < cells.size(); ++c) {
            auto text = compiler.Unescape(lineNo, line, cells[c]);
            // rowOk comes last in the chain so that the remaining cells are still converted after
            // a failure, and one pass reports every bad cell of the row.
            rowOk = text && compiler.SetField(*row, columns[c], *text, lineNo, line, cells[c]) && rowOk;
        }
        if (!rowOk) continue;

        // A column absent from the header gives an empty cell at offset 0, which puts the error at
        // column 1.
        const auto cellOf = [&](const std::string& field) {
            auto it = columnOf.find(field);
            return it == columnOf.end() ? Cell{} : cells[it->second];
        };
        const std::string keyText = KeyText(*row, key);
        const Cell keyCell = cellOf(key->name());
        // emplace leaves an existing entry alone, so a third copy of a key is also reported
        // against the first line that had it.
        if (auto [first, inserted] = keyLines.emplace(keyText, lineNo); !inserted) {
            compiler.Error(lineNo, line, keyCell.offset,
                           key->name() + ": repeated key \"" + keyText + "\" (first on line " +
                               std::to_string(first->second) + ")");
        }

        std::string kind;
        if (kindTable != kKindTables.end()) kind = kindTable->second;
        if (table == "TItem") {
            kind = row->GetReflection()->GetString(*row, rowType->FindFieldByName("Type"));
            if (!kKinds.count(kind)) {
                compiler.Error(lineNo, line, cellOf("Type").offset,
                               "Type: \"" + kind + "\" is not an item kind");
                // Leaves the row here because kKinds.at below would throw for an unknown kind.
                continue;
            }
        }
        // With kind Weapon, 3012 passes and 4012 is an error. Tables that have no kind leave it
        // empty and skip the test.
        if (!kind.empty() && (keyText.empty() || keyText[0] != static_cast<char>('0' + kKinds.at(kind)))) {
            compiler.Error(lineNo, line, keyCell.offset,
                           "ID: item id \"" + keyText + "\" does not start with " +
                               std::to_string(kKinds.at(kind)) + ", the digit of " + kind);
        }
    }
    if (result.ok()) result.bytes = Records::Write(*collection);
    return result;
}

namespace {

// The columns that hold lists of "count,id;" entries (alternatives joined by "%").
const std::map<std::string, std::string, std::less<>> kItemListColumns = {
    {"HandbookTarget", "OriginList"},
    {"NPCHandbookTarget", "OriginList"},
    {"AppPurchase", "Content"},
    {"Resolve", "OriginList"},
};

std::optional<size_t> ColumnIndex(std::string_view header, std::string_view name) {
    auto cells = Compiler::SplitCells(header);
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i].raw == name) return i;
    return std::nullopt;
}

}  // namespace

std::vector<std::string> TableCompiler::CheckReferences(const std::vector<Source>& sources) {
    std::vector<std::string> errors;
    // Filled from all TItem sources before any list is checked, so the order of the sources does
    // not matter.
    std::set<std::string, std::less<>> items;
    for (const auto& source : sources) {
        if (source.table != "TItem") continue;
        auto lines = SplitLines(source.text);
        if (lines.empty()) continue;
        auto id = ColumnIndex(lines[0], "ID");
        for (size_t i = 1; id && i < lines.size(); ++i) {
            auto cells = Compiler::SplitCells(lines[i]);
            if (*id < cells.size()) items.emplace(cells[*id].raw);
        }
    }
    for (const auto& source : sources) {
        auto column = kItemListColumns.find(source.table);
        if (column == kItemListColumns.end()) continue;
        auto lines = SplitLines(source.text);
        if (lines.empty()) continue;
        auto index = ColumnIndex(lines[0], column->second);
        if (!index) continue;  // the table's own compile reports a missing column
        for (size_t i = 1; i < lines.size(); ++i) {
            auto cells = Compiler::SplitCells(lines[i]);
            if (*index >= cells.size()) continue;
            const Cell& cell = cells[*index];
            size_t start = 0;
            while (start < cell.raw.size()) {
                // Both separators end an entry, so each alternative is checked. In
                // "2,3001;1,4002%5,1003" the entries start at 0, 7 and 14, and the last item id at
                // 14 + 1 + 1 = 16 within the cell.
                size_t end = cell.raw.find_first_of(";%", start);
                if (end == std::string_view::npos) end = cell.raw.size();
                std::string_view entry = cell.raw.substr(start, end - start);
                size_t comma = entry.find(',');
                // An entry without a comma, such as the empty one between two separators, names no
                // item and is passed over.
                if (comma != std::string_view::npos) {
                    std::string_view item = entry.substr(comma + 1);
                    if (!items.count(item)) {
                        size_t offset = cell.offset + start + comma + 1;
                        errors.push_back(source.file + ":" + std::to_string(i + 1) + ":" +
                                         std::to_string(Compiler::Column(lines[i], offset)) +
                                         ": error: item " + std::string(item) + " in " + column->second +
                                         " is no row of TItem");
                    }
                }
                start = end + 1;
            }
        }
    }
    return errors;
}
