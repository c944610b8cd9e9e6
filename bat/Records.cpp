/*
 * Parses, writes, compares, hashes and prints protobuf records through reflection, so the same
 * code serves different message types. Parsing is strict; ParseIntoCleaningText falls back on a
 * schema that reads text as bytes, repairs the UTF-8 there and parses the result strictly again.
 * Write and ToJson bring a record to one canonical form before it leaves. Equals and Hash walk the
 * declared fields, calling themselves for child records, and must agree on what counts as a
 * default. SequenceLength is the one judge of UTF-8 behind both the check and the repair.
 */
#include "bat/Records.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/util/json_util.h>

#include <climits>
#include <cmath>
#include <cstring>

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the well-formed UTF-8 sequence at text[i], or 0 with `skip` set to the length of the
// ill-formed part to replace (the longest prefix of a valid sequence, at least one byte).
size_t SequenceLength(std::string_view text, size_t i, size_t& skip) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    skip = 1;
    if (lead < 0x80) return 1;
    size_t length = 0;
    // Only the second byte has a narrower range after some lead bytes; the later ones may be
    // anything from 80 to BF.
    unsigned char low = 0x80, high = 0xBF;  // range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        // A stray continuation byte, C0, C1 and F5 upwards cannot begin a sequence; skip stays 1.
        return 0;
    }
    for (size_t k = 1; k < length; ++k) {
        // The text ends inside the sequence. For E2 82 at the end, skip is already 2, so both
        // bytes become one replacement.
        if (i + k >= text.size()) return 0;
        const unsigned char c = byte(i + k);
        const bool ok = k == 1 ? (c >= low && c <= high) : (c >= 0x80 && c <= 0xBF);
        // The offending byte is not counted in skip, so the scan resumes on it: in E2 41 only E2
        // is replaced and the "A" is kept.
        if (!ok) return 0;
        skip = k + 1;
    }
    return length;
}

bool IsDefaultFloat(float value) {
    return value == 0.0f;
}  // negative zero too; NaN is not

// Drops what must never reach a file: undeclared fields, negative zero, ill-formed UTF-8. The
// records of a repeated field share one descriptor and reflection, looked up once for all of them:
// save files hold thousands of records.
void Canonicalise(Message& record, const google::protobuf::Descriptor* descriptor,
                  const Reflection* reflection) {
    // Looked at first, because asking for the mutable set can create one in a record that has
    // none.
    if (!reflection->GetUnknownFields(record).empty()) reflection->MutableUnknownFields(&record)->Clear();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const FieldDescriptor* field = descriptor->field(i);
        if (field->is_repeated()) {
            if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) continue;  // none in our schemas
            const int count = reflection->FieldSize(record, field);
            // Must come before the lookup of item 0 below, which needs at least one item.
            if (count == 0) continue;
            const Reflection* childReflection =
                reflection->GetRepeatedMessage(record, field, 0).GetReflection();
            for (int k = 0; k < count; ++k)
                Canonicalise(*reflection->MutableRepeatedMessage(&record, field, k), field->message_type(),
                             childReflection);
            continue;
        }
        switch (field->cpp_type()) {
            case FieldDescriptor::CPPTYPE_FLOAT: {
                const float value = reflection->GetFloat(record, field);
                // Negative zero compares equal to zero, so the sign bit has to tell them apart.
                // Storing plain zero gives records that differ only in that sign the same bytes.
                if (IsDefaultFloat(value) && std::signbit(value)) reflection->SetFloat(&record, field, 0.0f);
                break;
            }
            case FieldDescriptor::CPPTYPE_STRING: {
                std::string scratch;
                // The text may refer to the record's own storage, with scratch used only when it
                // cannot. CleanUtf8 builds a separate string before the field is overwritten.
                const std::string& text = reflection->GetStringReference(record, field, &scratch);
                if (!Records::IsValidUtf8(text))
                    reflection->SetString(&record, field, Records::CleanUtf8(text));
                break;
            }
            case FieldDescriptor::CPPTYPE_MESSAGE:
                // MutableMessage would create an absent child, and the field would then count as
                // set and be written.
                if (reflection->HasField(record, field)) {
                    Message& child = *reflection->MutableMessage(&record, field);
                    Canonicalise(child, field->message_type(), child.GetReflection());
                }
                break;
            default:
                break;
        }
    }
}

void Canonicalise(Message& record) {
    Canonicalise(record, record.GetDescriptor(), record.GetReflection());
}

// Expects two records of the same type, which Equals has checked. Floats compare by value:
// negative zero equals zero, and NaN differs from NaN.
bool ScalarEquals(const Message& a, const Message& b, const FieldDescriptor* field) {
    const Reflection* ra = a.GetReflection();
    const Reflection* rb = b.GetReflection();
    switch (field->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            return ra->GetInt32(a, field) == rb->GetInt32(b, field);
        case FieldDescriptor::CPPTYPE_INT64:
            return ra->GetInt64(a, field) == rb->GetInt64(b, field);
        case FieldDescriptor::CPPTYPE_UINT32:
            return ra->GetUInt32(a, field) == rb->GetUInt32(b, field);
        case FieldDescriptor::CPPTYPE_UINT64:
            return ra->GetUInt64(a, field) == rb->GetUInt64(b, field);
        case FieldDescriptor::CPPTYPE_FLOAT:
            return ra->GetFloat(a, field) == rb->GetFloat(b, field);
        case FieldDescriptor::CPPTYPE_DOUBLE:
            return ra->GetDouble(a, field) == rb->GetDouble(b, field);
        case FieldDescriptor::CPPTYPE_BOOL:
            return ra->GetBool(a, field) == rb->GetBool(b, field);
        case FieldDescriptor::CPPTYPE_ENUM:
            return ra->GetEnumValue(a, field) == rb->GetEnumValue(b, field);
        case FieldDescriptor::CPPTYPE_STRING:
            return ra->GetString(a, field) == rb->GetString(b, field);
        case FieldDescriptor::CPPTYPE_MESSAGE: {
            // Presence counts: an absent child differs from a present one whose fields all hold
            // defaults.
            const bool hasA = ra->HasField(a, field), hasB = rb->HasField(b, field);
            if (hasA != hasB) return false;
            return !hasA || Records::Equals(ra->GetMessage(a, field), rb->GetMessage(b, field));
        }
    }
    return false;
}

uint32_t HashText(const std::string& text) {  // FNV-1a: the same in every run
    uint32_t hash = 2166136261u;
    // Bytes are taken as unsigned, since a signed char would extend its sign for bytes from 0x80
    // up and give another hash.
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return hash;
}

uint32_t HashFloat(float value) {
    if (std::isnan(value)) return 0x7FC00000u;  // every NaN alike
    uint32_t bits;
    // Copying the bits avoids reading the float through a pointer of another type. Zero and
    // negative zero have different bits, but FieldHash stops both before this point.
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The field's hash, or nothing while it holds its default.
std::optional<uint32_t> FieldHash(const Message& record, const FieldDescriptor* field) {
    const Reflection* r = record.GetReflection();
    switch (field->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: {
            const int32_t v = r->GetInt32(record, field);
            return v == 0 ? std::nullopt : std::optional<uint32_t>(static_cast<uint32_t>(v));
        }
        case FieldDescriptor::CPPTYPE_FLOAT: {
            const float v = r->GetFloat(record, field);
            // Negative zero gives nothing, just as zero does: ScalarEquals holds them equal, and
            // equal records must hash alike.
            return IsDefaultFloat(v) ? std::nullopt : std::optional<uint32_t>(HashFloat(v));
        }
        case FieldDescriptor::CPPTYPE_BOOL:
            return r->GetBool(record, field) ? std::optional<uint32_t>(1u) : std::nullopt;
        case FieldDescriptor::CPPTYPE_STRING: {
            const std::string v = r->GetString(record, field);
            return v.empty() ? std::nullopt : std::optional<uint32_t>(HashText(v));
        }
        case FieldDescriptor::CPPTYPE_MESSAGE:
            // An absent child adds nothing, while a present one with only defaults gives 1, the
            // value Hash starts from.
            if (!r->HasField(record, field)) return std::nullopt;
            return static_cast<uint32_t>(Records::Hash(r->GetMessage(record, field)));
        default:
            return std::nullopt;  // types our schemas do not use
    }
}

uint32_t ListHash(const Message& record, const FieldDescriptor* field) {
    const Reflection* r = record.GetReflection();
    uint32_t hash = 0;
    const int count = r->FieldSize(record, field);
    for (int k = 0; k < count; ++k) {
        uint32_t entry = 0;
        if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE)
            entry = static_cast<uint32_t>(Records::Hash(r->GetRepeatedMessage(record, field, k)));
        // The order of the items counts: hashes 2 and 3 give 2 * 31 + 3 = 65, and the reverse
        // gives 3 * 31 + 2 = 95. An item that is not a message counts as 0.
        hash = hash * 31u + entry;
    }
    return hash;
}

}  // namespace

// Clears the record on failure too, so half-read fields do not reach the caller. ParseFromArray
// takes its size as an int, so longer input is refused before the cast. Unknown fields are still
// there after success; the callers drop them.
bool Records::ParseFresh(Message& record, std::string_view bytes) {
    record.Clear();
    if (bytes.size() > static_cast<size_t>(INT_MAX) ||
        !record.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        record.Clear();
        return false;
    }
    return true;
}

bool Records::ParseInto(Message& record, std::string_view bytes) {
    if (!ParseFresh(record, bytes)) return false;
    record.DiscardUnknownFields();
    return true;
}

namespace {

// The same schema with every text field read as bytes: the wire format is the same, only the
// UTF-8 check at parse time is gone.
class TextAsBytes {
public:
    // The first request for a type builds the lenient form of its whole proto file; later ones
    // find it in the pool by name. The pool starts empty, so a file whose imports have not been
    // built here cannot be built, and the result is null.
    const Message* PrototypeFor(const google::protobuf::Descriptor* real) {
        const auto* file = real->file();
        if (!mPool.FindFileByName(file->name())) {
            google::protobuf::FileDescriptorProto proto;
            file->CopyTo(&proto);
            for (auto& message : *proto.mutable_message_type()) AsBytes(message);
            if (!mPool.BuildFile(proto)) return nullptr;
        }
        const auto* lenient = mPool.FindMessageTypeByName(real->full_name());
        return lenient ? mFactory.GetPrototype(lenient) : nullptr;
    }

private:
    static void AsBytes(google::protobuf::DescriptorProto& message) {
        for (auto& field : *message.mutable_field())
            if (field.type() == google::protobuf::FieldDescriptorProto::TYPE_STRING)
                field.set_type(google::protobuf::FieldDescriptorProto::TYPE_BYTES);
        // Nested types need the same change, or their text would still be checked when parsed.
        for (auto& nested : *message.mutable_nested_type()) AsBytes(nested);
    }

    // Declared before the factory, which works on this pool: members are destroyed in reverse
    // order, so the pool outlives it.
    google::protobuf::DescriptorPool mPool;
    google::protobuf::DynamicMessageFactory mFactory{&mPool};
};

// Repairs the single text fields of a record and its children, and tells whether any needed it. In
// the lenient schema these are bytes fields, but their C++ type is CPPTYPE_STRING as well, so the
// same test finds them.
bool CleanText(Message& record) {
    bool changed = false;
    const Reflection* reflection = record.GetReflection();
    const auto* descriptor = record.GetDescriptor();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const FieldDescriptor* field = descriptor->field(i);
        if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            if (field->is_repeated()) {
                // The call stands to the left of the "or", so each item is cleaned even after an
                // earlier one has changed; the other way round the rest would be skipped.
                for (int k = 0; k < reflection->FieldSize(record, field); ++k)
                    changed = CleanText(*reflection->MutableRepeatedMessage(&record, field, k)) || changed;
            } else if (reflection->HasField(record, field)) {
                changed = CleanText(*reflection->MutableMessage(&record, field)) || changed;
            }
        } else if (field->cpp_type() == FieldDescriptor::CPPTYPE_STRING && !field->is_repeated()) {
            std::string scratch;
            const std::string& text = reflection->GetStringReference(record, field, &scratch);
            if (Records::IsValidUtf8(text)) continue;
            reflection->SetString(&record, field, Records::CleanUtf8(text));
            changed = true;
        }
    }
    return changed;
}

}  // namespace

// The strict parse comes first, so sound records do not pay for the repair. When the result is
// false the record is empty, because the failed strict parse has cleared it. The flag is set only
// when text was in fact repaired.
bool Records::ParseIntoCleaningText(Message& record, std::string_view bytes, bool* cleaned) {
    if (cleaned) *cleaned = false;
    if (ParseInto(record, bytes)) return true;
    // Kept between calls, so the lenient schema of a file is built only once.
    static TextAsBytes lenient;
    const Message* prototype = lenient.PrototypeFor(record.GetDescriptor());
    if (!prototype) return false;
    std::unique_ptr<Message> copy(prototype->New());
    if (!ParseFresh(*copy, bytes)) return false;  // damaged beyond the text
    if (!CleanText(*copy)) return false;          // rejected for another reason
    copy->DiscardUnknownFields();
    // Text and bytes have the same wire format, so what the lenient copy writes can be read as the
    // real type.
    if (!ParseInto(record, copy->SerializeAsString())) return false;
    if (cleaned) *cleaned = true;
    return true;
}

std::string Records::Write(const Message& record) {
    std::unique_ptr<Message> copy(record.New());
    copy->CopyFrom(record);
    // The move picks the overload that canonicalises in place. Without it this function would call
    // itself without end.
    return Write(std::move(*copy));
}

std::string Records::Write(Message&& record) {
    // This changes the caller's record and saves a copy; the record can still be read afterwards,
    // in its canonical form.
    Canonicalise(record);
    std::string bytes;
    record.SerializeToString(&bytes);
    return bytes;
}

bool Records::Equals(const Message& a, const Message& b) {
    // More than a shortcut: a record holding NaN equals itself only through this test.
    if (&a == &b) return true;
    // Descriptors are compared by address, so a record built from the lenient schema does not
    // equal one of the real type, even though the names match.
    if (a.GetDescriptor() != b.GetDescriptor()) return false;
    const auto* descriptor = a.GetDescriptor();
    const Reflection* ra = a.GetReflection();
    const Reflection* rb = b.GetReflection();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const FieldDescriptor* field = descriptor->field(i);
        if (!field->is_repeated()) {
            if (!ScalarEquals(a, b, field)) return false;
            continue;
        }
        const int count = ra->FieldSize(a, field);
        if (count != rb->FieldSize(b, field)) return false;
        if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) {
            if (count != 0) return false;  // repeated scalars do not occur in our schemas
            continue;
        }
        for (int k = 0; k < count; ++k)
            if (!Equals(ra->GetRepeatedMessage(a, field, k), rb->GetRepeatedMessage(b, field, k)))
                return false;
    }
    return true;
}

// Fields are joined by exclusive or, so two that hold the same value cancel out: 5 and 5 give 1 ^
// 5 ^ 5 = 1, the hash of an empty record. Equal hashes therefore do not prove equal records;
// Equals has to decide.
int32_t Records::Hash(const Message& record) {
    uint32_t hash = 1;
    const auto* descriptor = record.GetDescriptor();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const FieldDescriptor* field = descriptor->field(i);
        if (field->is_repeated()) {
            if (record.GetReflection()->FieldSize(record, field) > 0) hash ^= ListHash(record, field);
        } else if (auto fieldHash = FieldHash(record, field)) {
            hash ^= *fieldHash;
        }
    }
    // The sums are done unsigned, where overflow wraps by definition; the cast keeps the bits, so
    // the result may be negative.
    return static_cast<int32_t>(hash);
}

std::string Records::ToJson(const Message& record) {
    std::unique_ptr<Message> copy(record.New());
    copy->CopyFrom(record);
    Canonicalise(*copy);
    std::string json;
    // A failed conversion gives the same text as a record whose fields all hold defaults, so
    // callers cannot tell the two apart.
    if (!google::protobuf::util::MessageToJsonString(*copy, &json).ok()) return "{}";
    return json;
}

std::string Records::CleanUtf8(std::string_view text) {
    std::string clean;
    // Only a first size: a one-byte ill-formed part grows to the three bytes of the replacement,
    // so the result can be longer than the input.
    clean.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        size_t skip = 1;
        const size_t length = SequenceLength(text, i, skip);
        if (length > 0) {
            clean.append(text.substr(i, length));
            i += length;
        } else {
            clean.append(kReplacement);
            // skip is at least 1, so the loop moves on even through text that is wholly
            // ill-formed.
            i += skip;
        }
    }
    return clean;
}

bool Records::IsValidUtf8(std::string_view text) {
    return FirstInvalidUtf8(text) == std::string_view::npos;
}

// Gives the byte offset where the first ill-formed sequence begins, or npos when there is none, as
// for an empty text. For "ab" followed by FF it returns 2.
size_t Records::FirstInvalidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        size_t skip = 1;
        const size_t length = SequenceLength(text, i, skip);
        if (length == 0) return i;
        i += length;
    }
    return std::string_view::npos;
}
