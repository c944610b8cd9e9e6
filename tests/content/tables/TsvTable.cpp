/*
 * Reads a tab-separated file into a header, rows and an index from first cell to row. Load splits
 * each line before it unescapes the cells, so an escaped tab stays inside its cell. Faults go into
 * `problems` rather than stopping the read: a row with the wrong cell count is dropped, while one
 * with a bad escape or repeated key is kept. Lookups by key go through the index and then scan the
 * header.
 */
#include "TsvTable.h"

#include <fstream>
#include <sstream>

namespace {

std::vector<std::string> SplitRaw(const std::string& line, char sep) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(line);
    while (std::getline(in, part, sep)) parts.push_back(part);
    // getline yields no piece after a final separator: "a;" gives one piece, and this adds the
    // empty second one.
    if (!line.empty() && line.back() == sep) parts.emplace_back();
    // With this the result holds at least one piece, which SplitList needs for back() and
    // pop_back().
    if (line.empty()) parts.emplace_back();
    return parts;
}

std::string Unescape(const std::string& cell, bool* ok) {
    std::string out;
    for (size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] != '\\') {
            out += cell[i];
            continue;
        }
        // A backslash that ends the cell pairs with '\0' and so counts as a bad escape.
        char next = i + 1 < cell.size() ? cell[i + 1] : '\0';
        if (next == 't')
            out += '\t';
        else if (next == 'n')
            out += '\n';
        else if (next == '\\')
            out += '\\';
        else
            *ok = false;
        ++i;
    }
    return out;
}

}  // namespace

TsvTable TsvTable::Load(const std::filesystem::path& folder, const std::string& table) {
    TsvTable t;
    t.name = table;
    std::ifstream in(folder / (table + ".tsv"), std::ios::binary);
    if (!in) {
        t.problems.push_back(table + ".tsv: missing");
        return t;
    }
    std::string line;
    size_t number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::vector<std::string> cells = SplitRaw(line, '\t');
        if (number == 1) {
            t.header = cells;
            continue;
        }
        if (line.empty()) continue;
        std::string where = table + ".tsv:" + std::to_string(number);
        if (cells.size() != t.header.size()) {
            t.problems.push_back(where + ": " + std::to_string(cells.size()) + " cells, header has " +
                                 std::to_string(t.header.size()));
            continue;
        }
        bool ok = true;
        for (auto& cell : cells) cell = Unescape(cell, &ok);
        if (!ok) t.problems.push_back(where + ": bad escape");
        // The index must be taken before the push_back below. A repeated key keeps pointing at its
        // first row, though Keys() lists it again.
        if (!t.keyRow.emplace(cells[0], t.rows.size()).second)
            t.problems.push_back(where + ": repeated key " + cells[0]);
        t.rows.push_back(std::move(cells));
    }
    return t;
}

std::string TsvTable::Cell(size_t row, const std::string& column) const {
    for (size_t c = 0; c < header.size(); ++c)
        if (header[c] == column) return rows.at(row).at(c);
    return {};
}

std::string TsvTable::Get(const std::string& key, const std::string& column) const {
    auto it = keyRow.find(key);
    return it == keyRow.end() ? std::string() : Cell(it->second, column);
}

std::vector<std::string> TsvTable::Keys() const {
    std::vector<std::string> keys;
    for (const auto& row : rows) keys.push_back(row.front());
    return keys;
}

std::filesystem::path ShippedTablesFolder() {
    return std::filesystem::path(SURVIVAL_TEST_DATA).parent_path().parent_path() / "content" / "tables";
}

std::vector<std::string> SplitList(const std::string& text, char sep, bool* closed) {
    std::vector<std::string> parts = SplitRaw(text, sep);
    if (closed) *closed = parts.back().empty();
    parts.pop_back();
    return parts;
}
