#pragma once
// Records are the classes protoc generates from Save.proto and StaticExcel.proto (namespace
// ProtoData). A record's property is protoc's accessor for its field, which is the field name in
// lower case: `BagItem.ShortCut` is `shortcut()` / `set_shortcut()`, `BagItem.ID` is `id()`,
// `SpecialData.SpecialID` is `specialid()`, `TFood.SideEffect` is `sideeffect()`; the field
// `index_` of BagItem, EquipmentItem and GameFile (property `Index`) is `index_()`, while the
// `Index` of Resolve and AppPurchase is `index()`. Embedded `pVector3` fields use `has_pos()`,
// `pos()`, `mutable_pos()`; a collection's `Unit` is `unit()`, `mutable_unit()`, `add_unit()`.
//
// The generated classes parse leniently and write whatever they hold, so every file the game
// reads or writes goes through these helpers instead of ParseFrom*/Serialize* directly.

#include <google/protobuf/message.h>
#include <google/protobuf/repeated_ptr_field.h>

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Records {
public:
    // Parses a whole buffer into a fresh record. Malformed input gives nothing at all, never a
    // half-filled record. Undeclared fields are dropped.
    template <typename T>
    static std::optional<T> Parse(std::string_view bytes) {
        T record;
        if (!ParseInto(record, bytes)) return std::nullopt;
        return record;
    }
    // As Parse, into a message of any type; on failure the message is left empty.
    static bool ParseInto(google::protobuf::Message& record, std::string_view bytes);
    // For save files: as Parse, but a record whose text is not valid UTF-8 (which Parse rejects
    // whole) is read with that text cleaned (see CleanUtf8); `cleaned` tells whether it was.
    template <typename T>
    static std::optional<T> ParseSave(std::string_view bytes, bool* cleaned = nullptr) {
        T record;
        if (!ParseIntoCleaningText(record, bytes, cleaned)) return std::nullopt;
        return record;
    }
    static bool ParseIntoCleaningText(google::protobuf::Message& record, std::string_view bytes,
                                      bool* cleaned = nullptr);
    // For the shipped tables, which the table compiler wrote from the same schema: no walk for
    // undeclared fields. Save files always go through Parse.
    template <typename T>
    static std::optional<T> ParseTable(std::string_view bytes) {
        T record;
        if (!ParseFresh(record, bytes)) return std::nullopt;
        return record;
    }

    // The canonical bytes: fields in number order, defaults left out (a float equal to 0, negative
    // zero included, too), no undeclared fields, and text made valid UTF-8 so it reads back.
    static std::string Write(const google::protobuf::Message& record);
    // As Write, canonicalising the caller's own record in place instead of a copy of it.
    static std::string Write(google::protobuf::Message&& record);

    // Field-by-field value equality: floats compare numerically (-0 equals 0, NaN equals nothing
    // but the very same record), an absent embedded record differs from a present empty one.
    static bool Equals(const google::protobuf::Message& a, const google::protobuf::Message& b);
    // 1 combined by exclusive or with the hash of every non-default field; equal records hash equal.
    static int32_t Hash(const google::protobuf::Message& record);

    template <typename T>
    static std::shared_ptr<T> Clone(const T& record) {
        return std::make_shared<T>(record);  // protoc's copy is deep
    }

    // Diagnostic JSON text (JSON field names, defaults left out). Never shown or stored.
    static std::string ToJson(const google::protobuf::Message& record);

    // Text from outside (a name the player typed) with every ill-formed UTF-8 sequence replaced by
    // U+FFFD.
    static std::string CleanUtf8(std::string_view text);
    static bool IsValidUtf8(std::string_view text);
    // Byte offset of the first ill-formed sequence; npos when there is none.
    static size_t FirstInvalidUtf8(std::string_view text);

    // Removes the first entry equal to `record`; false when there is none.
    template <typename T>
    static bool RemoveFirst(std::vector<std::shared_ptr<T>>& list, const T& record) {
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (*it && Equals(**it, record)) {
                list.erase(it);
                return true;
            }
        }
        return false;
    }
    template <typename T>
    static bool RemoveFirst(google::protobuf::RepeatedPtrField<T>& list, const T& record) {
        for (int i = 0; i < list.size(); ++i) {
            if (Equals(list.Get(i), record)) {
                list.erase(list.begin() + i);
                return true;
            }
        }
        return false;
    }

private:
    static bool ParseFresh(google::protobuf::Message& record, std::string_view bytes);
};

namespace ProtoData {

// Found by argument lookup for every record type, so records compare with == and std::find.
template <typename T>
requires std::derived_from<T, google::protobuf::Message>
bool operator==(const T& a, const T& b) {
    return Records::Equals(a, b);
}

}  // namespace ProtoData
