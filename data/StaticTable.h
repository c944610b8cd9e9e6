#pragma once
#include <memory>
#include <string_view>

#include "bat/Records.h"
#include "data/Collections.h"
#include "data/StaticTableFile.h"
#include "engine/Log.h"

// One static table: its file and bytes, the rows in file order and the insertion-ordered
// dictionary over the very same rows, by the table's key.
template <typename Coll, typename Row, typename Key>
class StaticTable : public StaticTableFile {
public:
    using KeyOf = Key (*)(const Row&);
    StaticTable(std::string_view name, KeyOf keyOf) : StaticTableFile(name), mKeyOf(keyOf) {}

    TableList<Row> list;
    TableDic<Key, Row> dic;

    // A new list of the rows in `bytes`; empty, with a log line and `failed` set, when they do not parse.
    TableList<Row> ParseList() {
        TableList<Row> rows;
        auto coll = Records::ParseTable<Coll>(bytes);
        if (!coll) {
            engine::Log::Error("UserDataControl: table {} does not parse; it loads empty", name);
            failed = true;
            return rows;
        }
        rows.reserve(coll->unit_size());
        // Made mutable and handed out as const: the one writable field (see UserDataControl) may be set.
        for (auto& row : *coll->mutable_unit()) rows.push_back(std::make_shared<Row>(std::move(row)));
        return rows;
    }

    // A new dictionary over the rows of `list`; a repeated key keeps the first row.
    TableDic<Key, Row> BuildDic() const {
        TableDic<Key, Row> built;
        built.reserve(list.size());
        for (const auto& row : list) {
            Key key = mKeyOf(*row);
            if (!built.emplace(key, row).second)
                engine::Log::Error("UserDataControl: table {} repeats the key {}; the first row is kept",
                                   name, key);
        }
        return built;
    }

private:
    KeyOf mKeyOf;
};
