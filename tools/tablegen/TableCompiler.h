#pragma once
// Turns one table of content/tables (TSV: UTF-8, a header row of field names, one row per record,
// "\t" "\n" "\\" escapes, an empty cell for the field's default) into the bytes of its collection
// record, by reflection over StaticExcel.proto.

#include <string>
#include <string_view>
#include <vector>

class TableCompiler {
public:
    struct Result {
        std::string bytes;                // the serialised <Table>Coll, when there is no error
        std::vector<std::string> errors;  // "file:line:column: error: ..." each
        bool ok() const { return errors.empty(); }
    };

    // `table` is the record name (the file's stem); `file` names the source in error messages.
    static Result Compile(const std::string& table, std::string_view tsv, const std::string& file);

    // One table's text and the name of its file, for the checks across tables.
    struct Source {
        std::string table;
        std::string text;
        std::string file;
    };
    // Every item id that a recipe, an NPC recipe, a starting pack or a dismantling entry names
    // must be a row of TItem; one error per dangling id, at its line and column.
    static std::vector<std::string> CheckReferences(const std::vector<Source>& sources);

    // The sixteen tables the game loads, in the store's fetch order.
    static const std::vector<std::string>& Tables();
};
