/*
 * Turns a dotted path into checked steps and follows them through a snapshot's JSON value. Parse
 * walks the message descriptors, so a misspelt name fails with a message and needs no snapshot;
 * Find walks the data and returns empty where a step is absent. Both use JSON names as keys, so
 * Find needs a value read from JSON written with those names.
 */
#include "app/SnapshotField.h"

#include <charconv>

#include "debug/GameSnapshot.pb.h"

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;

// One part of the path between dots. Several indices may be read here; Parse decides how many the
// field takes.
struct Segment {
    std::string name;
    std::vector<int> indices;
};

// "bag[0]" -> bag, {0}. False for an empty name or a bracket that holds no whole number.
bool SplitSegment(const std::string& text, Segment& out) {
    auto open = text.find('[');
    out.name = text.substr(0, open);
    if (out.name.empty()) return false;
    // "bag[2][3]" gives {2, 3}, while "bag[2]x" fails because only another bracket may follow a
    // closed one.
    while (open != std::string::npos) {
        auto close = text.find(']', open);
        if (close == std::string::npos) return false;
        int index = -1;
        const char* first = text.data() + open + 1;
        const char* last = text.data() + close;
        auto [end, ec] = std::from_chars(first, last, index);
        // from_chars accepts a minus sign, hence the test for negatives; stopping early rejects
        // "1a", and the error code a number too large for an int.
        if (ec != std::errc{} || end != last || first == last || index < 0) return false;
        out.indices.push_back(index);
        open = close + 1;
        if (open == text.size()) break;
        if (text[open] != '[') return false;
    }
    return true;
}

// Empty parts are kept, so "a..b" gives "a", "" and "b" and SplitSegment can refuse the middle
// one. An empty path still gives one part.
std::vector<std::string> SplitDots(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        auto dot = path.find('.', start);
        parts.push_back(path.substr(start, dot - start));
        if (dot == std::string::npos) return parts;
        start = dot + 1;
    }
}

// A field declared as max_speed is matched by its default JSON name, maxSpeed.
const FieldDescriptor* FieldByJsonName(const Descriptor& message, const std::string& name) {
    for (int i = 0; i < message.field_count(); ++i)
        if (message.field(i)->json_name() == name) return message.field(i);
    return nullptr;
}

std::string FieldNames(const Descriptor& message) {
    std::string names;
    for (int i = 0; i < message.field_count(); ++i) {
        if (i) names += ", ";
        names += message.field(i)->json_name();
    }
    return names;
}

}  // namespace

std::optional<SnapshotField> SnapshotField::Parse(const std::string& path, std::string& error) {
    SnapshotField field;
    field.mPath = path;
    const Descriptor* message = snapshot::GameSnapshot::descriptor();
    const FieldDescriptor* last = nullptr;
    std::string where = "the snapshot";

    const auto parts = SplitDots(path);
    for (const auto& text : parts) {
        Segment segment;
        if (!SplitSegment(text, segment)) {
            error = "\"" + path + "\" is not a field path (names joined by \".\", [i] for a list item)";
            return std::nullopt;
        }
        // Null here means the part before was a plain value, which nothing can follow.
        if (!message) {
            error = where + " has no fields; \"" + text + "\" cannot follow it";
            return std::nullopt;
        }
        last = FieldByJsonName(*message, segment.name);
        if (!last) {
            error = where + " has no field \"" + segment.name + "\" (it has: " + FieldNames(*message) + ")";
            return std::nullopt;
        }
        where = segment.name;
        const bool list = last->is_repeated();
        // Compares addresses, not text, so in "a.a" the first part is not taken for the last.
        const bool atEnd = &text == &parts.back();
        // A list named without an index at the end of the path stands for its number of items.
        if (list && segment.indices.empty() && atEnd) {
            field.mSteps.push_back({segment.name, std::nullopt});
            field.mCount = true;
            return field;
        }
        // A list needs exactly one index and other fields none; a bare list in mid-path fails here
        // too.
        if (segment.indices.size() != (list ? 1u : 0u)) {
            error = list ? segment.name + " is a list: name one item, as " + segment.name + "[0]"
                         : segment.name + " is not a list; it takes no [i]";
            return std::nullopt;
        }
        field.mSteps.push_back({segment.name, list ? std::optional<int>(segment.indices[0]) : std::nullopt});
        // Null for a field that is not a message, which ends the descent.
        message = last->message_type();
    }
    if (message) {
        error = where + " holds several fields: name one of them (" + FieldNames(*message) + ")";
        return std::nullopt;
    }

    switch (last->cpp_type()) {
        case FieldDescriptor::CPPTYPE_BOOL:
            field.mKind = Kind::Bool;
            break;
        case FieldDescriptor::CPPTYPE_STRING:
            field.mKind = Kind::Text;
            break;
        case FieldDescriptor::CPPTYPE_ENUM:
            // An enum is treated as text, with its value names kept alongside.
            field.mKind = Kind::Text;
            for (int i = 0; i < last->enum_type()->value_count(); ++i)
                field.mEnumNames.push_back(last->enum_type()->value(i)->name());
            break;
        // Messages were turned away above, so only numeric types are left.
        default:
            field.mKind = Kind::Number;
            break;
    }
    return field;
}

std::optional<google::protobuf::Value> SnapshotField::Find(const google::protobuf::Value& root) const {
    const google::protobuf::Value* at = &root;
    for (const auto& step : mSteps) {
        if (!at->has_struct_value()) return std::nullopt;
        const auto& fields = at->struct_value().fields();
        auto it = fields.find(step.key);
        if (it == fields.end()) return std::nullopt;
        at = &it->second;
        if (!step.index) continue;
        // Parse could rule out only negative indices; the upper end depends on the data.
        if (!at->has_list_value() || *step.index >= at->list_value().values_size()) return std::nullopt;
        at = &at->list_value().values(*step.index);
    }
    // A list of three items yields the number 3. An absent key has already returned empty above,
    // not 0.
    if (!mCount) return *at;
    if (!at->has_list_value()) return std::nullopt;
    google::protobuf::Value count;
    count.set_number_value(at->list_value().values_size());
    return count;
}
