#pragma once
#include <string>
#include <string_view>

// What the store fetches for one static table, whatever its row type: its name, the file it
// comes from and the bytes as fetched (kept until and after parsing).
class StaticTableFile {
public:
    explicit StaticTableFile(std::string_view name) : name(name) {}
    virtual ~StaticTableFile() = default;
    StaticTableFile(const StaticTableFile&) = delete;
    StaticTableFile& operator=(const StaticTableFile&) = delete;

    std::string name;
    std::string path;
    std::string bytes;
    bool failed = false;  // the file could not be fetched or its rows did not parse
};
