#include "bat/RecordText.h"

#include <array>
#include <cctype>
#include <charconv>

#include "engine/Log.h"

namespace {

bool ParseInt(std::string_view text, int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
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
        if (c < '1' || c > '9') break;
        codes.push_back(c - '0');
    }
    return codes;
}

int RecordText::ReadSideEffect(std::string_view text) {
    std::string_view number = Trim(text);
    if (number.size() > 1 && number[0] == '+' && number[1] != '-') number.remove_prefix(1);
    int value = 0;
    if (!ParseInt(number, value)) {
        engine::Log::Warning("Side effect \"{}\" is not an integer; using 0", text);
        return 0;
    }
    return value;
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
        for (auto food : perishable)
            if (id == food) return fresh > 60 ? id : id + "_1";
    }
    return id;
}
