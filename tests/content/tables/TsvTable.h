#pragma once
// A shipped table read straight from its TSV source, so the checks see exactly what is authored.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct TsvTable {
    std::string name;
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;  // cells unescaped
    std::map<std::string, size_t> keyRow;        // first column -> row
    std::vector<std::string> problems;           // malformed lines, repeated keys

    static TsvTable Load(const std::filesystem::path& folder, const std::string& table);

    bool Has(const std::string& key) const { return keyRow.count(key) != 0; }
    // The cell of `column` in the row keyed `key`; empty when either is missing.
    std::string Get(const std::string& key, const std::string& column) const;
    std::string Cell(size_t row, const std::string& column) const;
    std::vector<std::string> Keys() const;
};

// The shipped tables' folder in the source tree.
std::filesystem::path ShippedTablesFolder();

// Splits a list the way the game reads it: at `sep`, keeping every piece but the last. `closed`
// tells whether the last piece was empty, i.e. every element carried its separator.
std::vector<std::string> SplitList(const std::string& text, char sep, bool* closed = nullptr);
