#pragma once
#include <google/protobuf/struct.pb.h>

#include <optional>
#include <string>
#include <vector>

// A field of the test snapshot named by its JSON path: JSON names joined by ".", `[i]` for an
// item of a list ("player.vitals.hunger", "bag[0].id", "tableRows.TItem"); a list named without
// [i] at the end of a path stands for its number of items ("bag" is 0 for an empty bag). The path is checked
// against the snapshot's fields when it is read, so a misspelt name fails before the run starts.
class SnapshotField {
public:
    enum class Kind { Number, Bool, Text };

    // Empty, with `error` set, when the path names no plain field of the snapshot.
    static std::optional<SnapshotField> Parse(const std::string& path, std::string& error);

    const std::string& path() const { return mPath; }
    Kind kind() const { return mKind; }
    // The names an enumeration field may hold; empty for every other field.
    const std::vector<std::string>& enumNames() const { return mEnumNames; }

    // The field in a snapshot read back from its JSON; empty when this snapshot lacks it (a list too
    // short, a part absent).
    std::optional<google::protobuf::Value> Find(const google::protobuf::Value& root) const;

private:
    struct Step {
        std::string key;
        std::optional<int> index;
    };

    std::string mPath;
    std::vector<Step> mSteps;
    Kind mKind = Kind::Number;
    bool mCount = false;
    std::vector<std::string> mEnumNames;
};
