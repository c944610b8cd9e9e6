#pragma once
#include <string>
#include <vector>

// The lists kept in table text fields. Only pieces closed by their separator count: the text after
// the last separator is never read.
class RecordLists {
public:
    struct CountEntry {
        int count = 0;
        std::string id;
    };

    static std::vector<std::string> SplitClosed(const std::string& text, char separator);
    // "count,id;" entries; an entry whose count is no number is skipped with a log line.
    static std::vector<CountEntry> ReadCountList(const std::string& text);
};
