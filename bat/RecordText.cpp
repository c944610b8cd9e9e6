/*
 * Reads and writes the small lists and entries that records keep as text. Two splitters do the
 * groundwork: SplitClosed keeps only parts ended by a separator, while Fields also keeps what
 * follows the last comma. Alternatives are split on "%" first, and each part then goes through the
 * entry-list reader. Bad input is not thrown: a bad list entry is skipped, a bad locker entry
 * gives nothing and a bad side effect reads as 0.
 */
#include "bat/RecordText.h"

#include <array>
#include <cctype>
#include <charconv>

#include "engine/Log.h"

namespace {

// The whole text must be one number in T's range: "12" reads, while "12a", " 12", "+12" and an
// empty text fail. A failure can still change value, as "12a" stores 12 before the end check, so
// callers must not use it then.
template <typename T>
bool ParseNumber(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}

bool ParseInt(std::string_view text, int& value) {
    return ParseNumber(text, value);
}

// With n commas there are n + 1 fields: "a,,b" gives "a", an empty one and "b". The views point
// into the entry's text and must not outlive it.
std::vector<std::string_view> Fields(std::string_view entry) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (size_t comma = entry.find(','); comma != std::string_view::npos; comma = entry.find(',', start)) {
        fields.push_back(entry.substr(start, comma - start));
        start = comma + 1;
    }
    fields.push_back(entry.substr(start));
    return fields;
}

// The shortest text that reads back as the same float.
std::string ShortestFloat(float value) {
    // 32 characters hold the shortest form of any float. The decimal mark is a point in every
    // locale, as from_chars in ReadLockerEntry needs.
    char buffer[32];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, ptr) : "0";
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

}  // namespace

std::vector<std::string> RecordText::SplitClosed(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    // "a;b;" gives "a" and "b", ";;" gives two empty parts, and a text without the separator gives
    // none.
    for (size_t end = text.find(separator); end != std::string_view::npos;
         end = text.find(separator, start)) {
        parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::vector<std::string> RecordText::ReadIdList(std::string_view text) {
    return SplitClosed(text, ';');
}

std::string RecordText::WriteIdList(const std::vector<std::string>& ids) {
    std::string text;
    for (const auto& id : ids) text += id + ";";
    return text;
}

std::vector<RecipeEntry> RecordText::ReadEntryList(std::string_view text) {
    std::vector<RecipeEntry> entries;
    for (const auto& part : SplitClosed(text, ';')) {
        const size_t comma = part.find(',');
        RecipeEntry entry;
        if (comma == std::string::npos || !ParseInt(std::string_view(part).substr(0, comma), entry.Count)) {
            engine::Log::Warning("Skipping the malformed entry \"{}\" of \"{}\"", part, text);
            continue;
        }
        // A second comma ends the id: in "2,wood,7" comma is 1 and idEnd is 6, so the id is the 4
        // characters from position 2.
        const size_t idEnd = part.find(',', comma + 1);
        entry.ID = part.substr(comma + 1, idEnd == std::string::npos ? std::string::npos : idEnd - comma - 1);
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string RecordText::WriteEntryList(const std::vector<RecipeEntry>& entries) {
    std::string text;
    for (const auto& entry : entries) text += std::to_string(entry.Count) + "," + entry.ID + ";";
    return text;
}

bool RecordText::HasAlternatives(std::string_view text) {
    return text.find('%') != std::string_view::npos;
}

std::vector<std::vector<RecipeEntry>> RecordText::ReadAlternatives(std::string_view text) {
    // Without "%" the result holds exactly one list, which is empty for an empty text. With it,
    // "1,a;%2,b;" gives only the list with "a", as the second part is not closed.
    if (!HasAlternatives(text)) return {ReadEntryList(text)};
    std::vector<std::vector<RecipeEntry>> alternatives;
    for (const auto& part : SplitClosed(text, '%')) alternatives.push_back(ReadEntryList(part));
    return alternatives;
}

std::string RecordText::WriteAlternatives(const std::vector<std::vector<RecipeEntry>>& alternatives) {
    std::string text;
    for (const auto& entries : alternatives) text += WriteEntryList(entries) + "%";
    return text;
}

std::vector<int> RecordText::ReadCureCodes(std::string_view effect) {
    std::vector<int> codes;
    for (size_t i = 0; i < effect.size() && i < 5; ++i) {
        const char c = effect[i];
        // "3105" gives 3 and 1: the 0 ends the codes, and the 5 is not reached.
        if (c < '1' || c > '9') break;
        codes.push_back(c - '0');
    }
    return codes;
}

int RecordText::ReadSideEffect(std::string_view text) {
    std::string_view number = Trim(text);
    // from_chars accepts no leading "+", so it is taken off: "+5" reads as 5. "+-5" keeps its sign
    // and fails, instead of passing as -5.
    if (number.size() > 1 && number[0] == '+' && number[1] != '-') number.remove_prefix(1);
    int value = 0;
    if (!ParseInt(number, value)) {
        engine::Log::Warning("Side effect \"{}\" is not an integer; using 0", text);
        return 0;
    }
    return value;
}

// Expects the entry without its closing ";", which WriteLockerEntry appends; left on, it would
// make the weight fail to read. A comma inside the id, name or type adds a field, so such an entry
// is refused.
std::optional<ProtoData::BagItem> RecordText::ReadLockerEntry(std::string_view entry) {
    const auto f = Fields(entry);
    if (f.size() != 9) return std::nullopt;
    int index = 0, number = 0, durable = 0, clip = 0, fresh = 0;
    float weight = 0;
    if (!ParseNumber(f[0], index) || !ParseNumber(f[4], number) || !ParseNumber(f[5], durable) ||
        !ParseNumber(f[6], clip) || !ParseNumber(f[7], fresh) || !ParseNumber(f[8], weight))
        return std::nullopt;
    ProtoData::BagItem stack;
    stack.set_index_(index);
    stack.set_id(std::string(f[1]));
    stack.set_name(std::string(f[2]));
    stack.set_type(std::string(f[3]));
    stack.set_number(number);
    stack.set_durable(durable);
    stack.set_clip(clip);
    stack.set_fresh(fresh);
    stack.set_weight(weight);
    return stack;
}

std::string RecordText::WriteLockerEntry(const ProtoData::BagItem& s) {
    return std::to_string(s.index_()) + "," + s.id() + "," + s.name() + "," + s.type() + "," +
           std::to_string(s.number()) + "," + std::to_string(s.durable()) + "," + std::to_string(s.clip()) +
           "," + std::to_string(s.fresh()) + "," + ShortestFloat(s.weight()) + ";";
}

std::string RecordText::DismantleKey(const std::string& type, const std::string& id, int fresh,
                                     int armorLocation) {
    if (type == "Armor") {
        if (armorLocation == 1 || armorLocation == 3) return "4x_1_3";
        if (armorLocation == 2) return "4x_2";
        if (armorLocation == 4) return "4x_4";
        return id;
    }
    static const std::array<std::string_view, 6> perishable = {"200120", "200121", "200122",
                                                               "200123", "200124", "200125"};
    if (type == "Food") {
        // "200120" keeps its own id at freshness 61 and becomes "200120_1" at 60.
        for (auto food : perishable)
            if (id == food) return fresh > 60 ? id : id + "_1";
    }
    return id;
}
