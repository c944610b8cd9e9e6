#pragma once
// The small text formats kept inside record strings. Every list element is closed by its
// separator, the last one included; whatever follows the last separator is ignored, so "a;b"
// holds only "a". Elements are not trimmed.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bat/RecipeEntry.h"
#include "bat/Save.pb.h"

class RecordText {
public:
    // The parts closed by `separator`.
    static std::vector<std::string> SplitClosed(std::string_view text, char separator);

    // Ids each closed by ";" (an ingredient's or an NPC's targets).
    static std::vector<std::string> ReadIdList(std::string_view text);
    static std::string WriteIdList(const std::vector<std::string>& ids);

    // Entries "count,id" each closed by ";". An entry without "," or with a count that is not a
    // 32-bit integer is skipped with a warning; parts after the id are ignored.
    static std::vector<RecipeEntry> ReadEntryList(std::string_view text);
    static std::string WriteEntryList(const std::vector<RecipeEntry>& entries);

    // A recipe: one entry list, or, when the text holds "%", alternatives each closed by "%"
    // (the writer always writes that second form).
    static bool HasAlternatives(std::string_view text);
    static std::vector<std::vector<RecipeEntry>> ReadAlternatives(std::string_view text);
    static std::string WriteAlternatives(const std::vector<std::vector<RecipeEntry>>& alternatives);

    // A drug's cure codes to apply, in order: at most five digits, ending at the first 0 (a
    // character that is not a digit ends them too).
    static std::vector<int> ReadCureCodes(std::string_view effect);

    // A food's immunity change; a text that is not an integer reads as 0, with a warning.
    static int ReadSideEffect(std::string_view text);

    // One stack of a locker's stored content: Index, ID, Name, Type, Number, Durable, Clip, Fresh
    // and Weight joined by ","; the content is these entries each closed by ";". None unless the
    // entry has exactly the nine fields and its numbers read.
    static std::optional<ProtoData::BagItem> ReadLockerEntry(std::string_view entry);
    static std::string WriteLockerEntry(const ProtoData::BagItem& stack);

    // The dismantling row of a bag stack: armour by its worn location, the six perishable foods by
    // their freshness (60 counts as stale here), anything else by its item id.
    static std::string DismantleKey(const std::string& type, const std::string& id, int fresh,
                                    int armorLocation);
};
