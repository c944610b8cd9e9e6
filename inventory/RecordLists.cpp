/*
 * Cuts table text into closed pieces and reads count and id pairs from them. A last entry without
 * its semicolon is dropped silently, while a closed but malformed one is logged.
 */
#include "inventory/RecordLists.h"

#include <charconv>

#include "engine/Log.h"

std::vector<std::string> RecordLists::SplitClosed(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    size_t from = 0;
    // "a;b;c" gives "a" and "b"; two separators in a row give an empty piece.
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
        pieces.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    return pieces;
}

std::vector<RecordLists::CountEntry> RecordLists::ReadCountList(const std::string& text) {
    std::vector<CountEntry> entries;
    for (const std::string& piece : SplitClosed(text, ';')) {
        const size_t comma = piece.find(',');
        CountEntry entry;
        const char* end = comma == std::string::npos ? piece.data() + piece.size() : piece.data() + comma;
        auto [ptr, ec] = std::from_chars(piece.data(), end, entry.count);
        // The number must reach right up to the comma, so "2x,7" is refused.
        if (comma == std::string::npos || ec != std::errc() || ptr != end) {
            engine::Log::Warning("RecordLists: entry '{}' of '{}' is not count,id; skipped", piece, text);
            continue;
        }
        const size_t next = piece.find(',', comma + 1);
        // A second comma ends the id: "3,200401,9" gives 200401.
        entry.id = piece.substr(comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1);
        entries.push_back(std::move(entry));
    }
    return entries;
}
