/*
 * Splits a tab-separated text into a header and rows once, in the constructor, and then serves
 * cells by column name. A caller goes through rows(), calls Begin for each, reads its cells and
 * asks Failed() before keeping anything. The reading methods work on the row that Begin stored,
 * and problems go through Fail, which sets the mark and adds to the caller's error list.
 */
#include "content/map/WorldTable.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <type_traits>

namespace content {

namespace {

// Empty cells are kept so that positions stay in step with the header. The cells are copies, so
// the text may go away after the constructor.
std::vector<std::string> Split(std::string_view line) {
    std::vector<std::string> cells;
    size_t start = 0;
    while (true) {
        size_t tab = line.find('\t', start);
        cells.emplace_back(
            line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    return cells;
}

}  // namespace

WorldTable::WorldTable(std::string file, std::string_view text, std::vector<std::string> required,
                       std::vector<std::string>& errors)
    : mFile(std::move(file)), mErrors(errors) {
    int line = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        std::string_view piece =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        start = end == std::string_view::npos ? text.size() : end + 1;
        // Counted before blank lines are skipped, so that messages name the true line of the file.
        ++line;
        if (!piece.empty() && piece.back() == '\r') piece.remove_suffix(1);
        if (piece.find_first_not_of(" \t") == std::string_view::npos) continue;
        if (mHeader.empty())
            mHeader = Split(piece);
        else
            mRows.push_back({line, Split(piece)});
    }
    if (mHeader.empty()) {
        Fail(1, "the file is empty or missing");
        return;
    }
    for (const auto& name : required)
        if (Column(name) < 0) Fail(1, fmt::format("no column \"{}\"", name));
}

void WorldTable::Begin(const Row& row) {
    // Only a pointer is kept, so the row must stay alive while its cells are read.
    mRow = &row;
    mFailed = false;
    if (row.cells.size() > mHeader.size()) Fail("more cells than columns");
}

int WorldTable::Column(std::string_view name) const {
    for (size_t i = 0; i < mHeader.size(); ++i)
        if (mHeader[i] == name) return static_cast<int>(i);
    return -1;
}

// A short row, an unknown column and a missing current row all read as empty text; the caller
// decides whether that is an error.
std::string WorldTable::Text(std::string_view column) const {
    int c = Column(column);
    if (!mRow || c < 0 || c >= static_cast<int>(mRow->cells.size())) return {};
    return mRow->cells[c];
}

template <typename T>
std::optional<T> WorldTable::Read(std::string_view column, bool required, const char* what) {
    std::string cell = Text(column);
    if (cell.empty()) {
        if (required) Fail(fmt::format("{} is empty", column));
        return std::nullopt;
    }
    T value{};
    auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    bool finite = true;
    if constexpr (std::is_floating_point_v<T>) finite = std::isfinite(value);
    // The number must fill the whole cell: "12x" fails, and so does "1.5" as a whole number. The
    // finite test refuses "inf" and "nan", which from_chars accepts for floats.
    if (ec != std::errc() || end != cell.data() + cell.size() || !finite) {
        Fail(fmt::format("{} \"{}\" is not {}", column, cell, what));
        return std::nullopt;
    }
    return value;
}

std::optional<float> WorldTable::Number(std::string_view column, bool required) {
    return Read<float>(column, required, "a number");
}

std::optional<int> WorldTable::Whole(std::string_view column, bool required) {
    return Read<int>(column, required, "a whole number");
}

std::optional<bool> WorldTable::Flag(std::string_view column) {
    std::string cell = Text(column);
    if (cell == "0" || cell.empty()) return false;
    if (cell == "1") return true;
    Fail(fmt::format("{} \"{}\" is not 0 or 1", column, cell));
    return std::nullopt;
}

void WorldTable::Fail(const std::string& message) {
    // After a loop this still names the last row, so checks on the whole file pass their own line.
    Fail(mRow ? mRow->line : 1, message);
}

void WorldTable::Fail(int line, const std::string& message) {
    mFailed = true;
    mErrors.push_back(fmt::format("{}:{}: {}", mFile, line, message));
}

}  // namespace content
