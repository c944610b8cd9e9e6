#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// One tab-separated world file: a header of column names, then one row per line (blank lines
// skipped). Every problem is reported as "file:line: message" into the shared error list, and a
// row with a problem is marked so that the caller can skip it whole.
class WorldTable {
public:
    struct Row {
        int line = 0;
        std::vector<std::string> cells;
    };

    WorldTable(std::string file, std::string_view text, std::vector<std::string> required,
               std::vector<std::string>& errors);

    const std::vector<Row>& rows() const { return mRows; }

    // Start reading a row; Failed() tells whether anything of it was bad since.
    void Begin(const Row& row);
    bool Failed() const { return mFailed; }

    std::string Text(std::string_view column) const;
    // Empty cells give nothing without an error unless the column is required.
    std::optional<float> Number(std::string_view column, bool required = true);
    std::optional<int> Whole(std::string_view column, bool required = true);
    // 0 or 1.
    std::optional<bool> Flag(std::string_view column);

    void Fail(const std::string& message);
    void Fail(int line, const std::string& message);

private:
    int Column(std::string_view name) const;
    template <typename T>
    std::optional<T> Read(std::string_view column, bool required, const char* what);

    std::string mFile;
    std::vector<std::string> mHeader;
    std::vector<Row> mRows;
    std::vector<std::string>& mErrors;
    const Row* mRow = nullptr;
    bool mFailed = false;
};

}  // namespace content
