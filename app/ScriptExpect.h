#pragma once
#include <google/protobuf/struct.pb.h>

#include <optional>
#include <string>
#include <vector>

#include "app/ScriptToken.h"
#include "app/SnapshotField.h"

// `expect FIELD OP VALUE [TOLERANCE]`: a comparison of one snapshot field with a wanted value.
// OP is ==, !=, <, <=, >, >= or ~= (equal within TOLERANCE, 0.001 when left out); the order and
// ~= need a number field. VALUE is read by the field's kind: a number, true or false, or a text
// (in double quotes when it holds spaces; an enumeration field takes one of its names).
class ScriptExpect {
public:
    enum class Op { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, Near };

    static constexpr double kDefaultTolerance = 0.001;

    // `args` are the words after "expect".
    static std::optional<ScriptExpect> Parse(const std::vector<ScriptToken>& args, std::string& error);

    // Empty when the comparison holds on this snapshot (read back from its JSON); otherwise why
    // not, naming the field, the wanted and the actual value.
    std::optional<std::string> Check(const google::protobuf::Value& snapshot) const;

    // As written: "coins == 400".
    std::string Describe() const;

private:
    explicit ScriptExpect(SnapshotField field) : mField(std::move(field)) {}

    bool Holds(const google::protobuf::Value& actual) const;

    SnapshotField mField;
    Op mOp = Op::Equal;
    std::string mOpText;
    double mNumber = 0.0;
    bool mBool = false;
    std::string mText;
    double mTolerance = kDefaultTolerance;
};
