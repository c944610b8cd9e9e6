/*
 * Reads a comparison from the words of a script line and later tests it against a snapshot. Parse
 * resolves the field first, because the field's kind decides which operators and which form of
 * value are allowed, and it fills the wanted-value member of that kind. Check finds the field in
 * the snapshot, leaves the comparison to Holds, and builds the failure text from Describe and the
 * actual value. Holds and Describe switch on the same kind, so they read the member that Parse
 * filled.
 */
#include "app/ScriptExpect.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <google/protobuf/util/json_util.h>

#include <algorithm>
#include <cmath>

namespace {

struct OpName {
    const char* text;
    ScriptExpect::Op op;
};

// Whole words are compared with these, so \"<\" cannot match the start of \"<=\" and the order of
// the rows does not matter.
constexpr OpName kOps[] = {
    {"==", ScriptExpect::Op::Equal},  {"!=", ScriptExpect::Op::NotEqual},
    {"<", ScriptExpect::Op::Less},    {"<=", ScriptExpect::Op::LessEqual},
    {">", ScriptExpect::Op::Greater}, {">=", ScriptExpect::Op::GreaterEqual},
    {"~=", ScriptExpect::Op::Near},
};

bool IsEquality(ScriptExpect::Op op) {
    return op == ScriptExpect::Op::Equal || op == ScriptExpect::Op::NotEqual;
}

// protobuf's own JSON for a value: 400, "Start", true.
std::string JsonOf(const google::protobuf::Value& value) {
    std::string json;
    // The result goes into a failure message, so a value that cannot be written becomes \"?\" and
    // the message still comes out.
    if (!google::protobuf::util::MessageToJsonString(value, &json).ok()) return "?";
    return json;
}

}  // namespace

std::optional<ScriptExpect> ScriptExpect::Parse(const std::vector<ScriptToken>& args, std::string& error) {
    if (args.size() < 3) {
        error = "expect needs FIELD OP VALUE";
        return std::nullopt;
    }
    auto field = SnapshotField::Parse(args[0].text, error);
    if (!field) return std::nullopt;
    ScriptExpect expect(std::move(*field));

    // A quoted word is a text and not an operator, even when it reads \"==\".
    const auto* op = std::find_if(std::begin(kOps), std::end(kOps),
                                  [&](const OpName& o) { return !args[1].quoted && args[1].text == o.text; });
    if (op == std::end(kOps)) {
        error = "\"" + args[1].text + "\" is not a comparison (==, !=, <, <=, >, >=, ~=)";
        return std::nullopt;
    }
    expect.mOp = op->op;
    expect.mOpText = op->text;

    // With ~= a fourth word is the tolerance. For \"coins == 400 5\" the limit is 2 + 1 = 3 words,
    // and the message names args[3], the \"5\".
    const size_t wantedWords = expect.mOp == Op::Near ? 2 : 1;
    if (args.size() > 2 + wantedWords) {
        error = "expect takes FIELD OP VALUE" + std::string(expect.mOp == Op::Near ? " [TOLERANCE]" : "") +
                "; \"" + args[2 + wantedWords].text + "\" is one word too many";
        return std::nullopt;
    }
    const SnapshotField& f = expect.mField;
    const ScriptToken& value = args[2];
    // Holds relies on this: for a Bool or Text field it tells apart nothing but == and !=.
    if (f.kind() != SnapshotField::Kind::Number && !IsEquality(expect.mOp)) {
        error = f.path() + " is not a number; it takes only == and !=";
        return std::nullopt;
    }
    switch (f.kind()) {
        case SnapshotField::Kind::Number: {
            auto number = value.AsNumber();
            if (!number) {
                error = f.path() + " is a number; \"" + value.text + "\" is not";
                return std::nullopt;
            }
            expect.mNumber = *number;
            // Four words get past the count check above with ~= alone, so no other operator
            // reaches the tolerance.
            if (args.size() == 4) {
                auto tolerance = args[3].AsNumber();
                if (!tolerance || *tolerance < 0.0) {
                    error = "the tolerance \"" + args[3].text + "\" is not a number of 0 or more";
                    return std::nullopt;
                }
                expect.mTolerance = *tolerance;
            }
            break;
        }
        case SnapshotField::Kind::Bool:
            // Quotes make it a text, so \"true\" in quotes is refused for this kind.
            if (value.quoted || (value.text != "true" && value.text != "false")) {
                error = f.path() + " is true or false; \"" + value.text + "\" is neither";
                return std::nullopt;
            }
            expect.mBool = value.text == "true";
            break;
        case SnapshotField::Kind::Text: {
            const auto& names = f.enumNames();
            // An empty name list means that the field takes free text. Otherwise a misspelt name
            // is an error here, where == could never hold and != always would.
            if (!names.empty() && std::find(names.begin(), names.end(), value.text) == names.end()) {
                error = fmt::format("{} is one of {}; \"{}\" is not", f.path(), fmt::join(names, ", "),
                                    value.text);
                return std::nullopt;
            }
            expect.mText = value.text;
            break;
        }
    }
    return expect;
}

std::optional<std::string> ScriptExpect::Check(const google::protobuf::Value& snapshot) const {
    const auto actual = mField.Find(snapshot);
    // A missing field fails the check even for !=.
    if (!actual) return "expect " + Describe() + " failed: this snapshot has no " + mField.path();
    // An empty result means success here, the reverse of Parse.
    if (Holds(*actual)) return std::nullopt;
    return "expect " + Describe() + " failed: " + mField.path() + " is " + JsonOf(*actual);
}

std::string ScriptExpect::Describe() const {
    std::string wanted;
    switch (mField.kind()) {
        case SnapshotField::Kind::Number:
            wanted = fmt::format("{}", mNumber);
            // The tolerance is shown even when the script left it out: \"coins ~= 400 (within
            // 0.001)\", with the field and operator put in front below.
            if (mOp == Op::Near) wanted += fmt::format(" (within {})", mTolerance);
            break;
        case SnapshotField::Kind::Bool:
            wanted = mBool ? "true" : "false";
            break;
        case SnapshotField::Kind::Text:
            wanted = "\"" + mText + "\"";
            break;
    }
    return mField.path() + " " + mOpText + " " + wanted;
}

bool ScriptExpect::Holds(const google::protobuf::Value& actual) const {
    using Kind = google::protobuf::Value::KindCase;
    bool equal = false;
    switch (mField.kind()) {
        case SnapshotField::Kind::Number: {
            // A float that is not finite is written as a text ("NaN") and equals no number.
            if (actual.kind_case() != Kind::kNumberValue) return mOp == Op::NotEqual;
            const double a = actual.number_value();
            switch (mOp) {
                case Op::Less:
                    return a < mNumber;
                case Op::LessEqual:
                    return a <= mNumber;
                case Op::Greater:
                    return a > mNumber;
                case Op::GreaterEqual:
                    return a >= mNumber;
                case Op::Near:
                    // The limit itself still counts: with a wanted 10 and a tolerance of 0.5, 10.5
                    // holds and 10.6 does not.
                    return std::fabs(a - mNumber) <= mTolerance;
                case Op::Equal:
                case Op::NotEqual:
                    // Exact, with no tolerance: 0.30000001 does not equal 0.3. Both operators
                    // leave the switch to share the last line.
                    equal = a == mNumber;
                    break;
            }
            break;
        }
        case SnapshotField::Kind::Bool:
            // A value of another kind leaves equal false, so == fails and != holds.
            equal = actual.kind_case() == Kind::kBoolValue && actual.bool_value() == mBool;
            break;
        case SnapshotField::Kind::Text:
            equal = actual.kind_case() == Kind::kStringValue && actual.string_value() == mText;
            break;
    }
    return mOp == Op::NotEqual ? !equal : equal;
}
