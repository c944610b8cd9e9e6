/*
 * Checks the record types through protobuf's descriptors and reflection, so a field added to a
 * schema is covered without new test code. One test fixes the order of the messages in both schema
 * files. The other has Fill put values into every collection, then writes it, reads it back and
 * compares the two. Fill calls itself for sub-records, so a collection's entries are filled along
 * with it.
 */
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bat/Records.h"
#include "bat/Save.pb.h"
#include "bat/StaticExcel.pb.h"

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;
using google::protobuf::Message;

namespace {

// Lists the top-level messages in the order the schema declares them, which is what the order test
// relies on.
std::vector<std::string> MessageNames(const FileDescriptor* file) {
    std::vector<std::string> names;
    for (int i = 0; i < file->message_type_count(); ++i) names.push_back(file->message_type(i)->name());
    return names;
}

// Every field set to a value of its own, text in both scripts.
void Fill(Message& record, int seed) {
    const auto* reflection = record.GetReflection();
    const Descriptor* descriptor = record.GetDescriptor();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const FieldDescriptor* f = descriptor->field(i);
        // Seed 1 and field 5 give 105, so two fields that were swapped would show up. This stays
        // distinct while field numbers are below 100.
        const int value = seed * 100 + f->number();
        switch (f->cpp_type()) {
            case FieldDescriptor::CPPTYPE_INT32:
                // Negative so that the sign has to survive as well.
                reflection->SetInt32(&record, f, -value);
                break;
            case FieldDescriptor::CPPTYPE_FLOAT:
                // A quarter is exact in binary, so at these sizes the value comes back without
                // rounding.
                reflection->SetFloat(&record, f, value + 0.25f);
                break;
            case FieldDescriptor::CPPTYPE_BOOL:
                reflection->SetBool(&record, f, true);
                break;
            case FieldDescriptor::CPPTYPE_STRING:
                reflection->SetString(&record, f, f->name() + " 名字 " + std::to_string(value));
                break;
            case FieldDescriptor::CPPTYPE_MESSAGE:
                // Only sub-records are handled as lists. The setters above take single fields, so
                // a repeated number or text would need a branch of its own.
                if (f->is_repeated()) {
                    Fill(*reflection->AddMessage(&record, f), seed + 1);
                    reflection->AddMessage(&record, f);  // an all-default entry keeps its place too
                    // A different seed from the first entry, so entries that changed places would
                    // be noticed. The recursion ends because the records nest to a limited depth;
                    // a type that contained itself would never finish.
                    Fill(*reflection->AddMessage(&record, f), seed + 2);
                } else {
                    Fill(*reflection->MutableMessage(&record, f), seed + 1);
                }
                break;
            default:
                // FAIL returns from this call only, which is why Fill must return void. An outer
                // Fill goes on with its next field.
                FAIL() << "field type not used by the schemas: " << f->full_name();
        }
    }
}

}  // namespace

TEST(RecordSchemaTest, MessagesStandInTheirFileOrder) {
    // The save schema is spelled out in full because not every record there has a collection:
    // GameSystem and pVector3 have none.
    EXPECT_EQ(
        MessageNames(ProtoData::BagItem::descriptor()->file()),
        (std::vector<std::string>{"BagItem", "EquipmentItem", "GameFile", "GameSystem", "SceneItemDataSave",
                                  "SpecialData", "NPC", "TPlayer", "LetterStatus", "pVector3", "BagItemColl",
                                  "EquipmentItemColl", "GameFileColl", "SpecialDataColl",
                                  "SceneItemDataSaveColl", "NPCColl", "TPlayerColl", "LetterStatusColl"}));
    const std::vector<std::string> tables = {"TItem",
                                             "TDrug",
                                             "TFood",
                                             "TWeapon",
                                             "TArmor",
                                             "TTool",
                                             "TCar",
                                             "TCollection",
                                             "TSeed",
                                             "TStaff",
                                             "TLetter",
                                             "HandbookOrigin",
                                             "HandbookTarget",
                                             "NPCHandbookOrigin",
                                             "NPCHandbookTarget",
                                             "Resolve",
                                             "LanguageUnit",
                                             "AppPurchase"};
    // The table schema is regular: 18 records, then their collections in the same order, so
    // TItemColl comes nineteenth.
    std::vector<std::string> expected = tables;
    for (const auto& t : tables) expected.push_back(t + "Coll");
    EXPECT_EQ(MessageNames(ProtoData::TItem::descriptor()->file()), expected);
}

TEST(RecordSchemaTest, EveryCollectionRoundTrips) {
    int collections = 0;
    for (const FileDescriptor* file :
         {ProtoData::BagItem::descriptor()->file(), ProtoData::TItem::descriptor()->file()}) {
        for (int i = 0; i < file->message_type_count(); ++i) {
            const Descriptor* type = file->message_type(i);
            const bool isCollection = type->name().ends_with("Coll");
            // GameSystem has no collection and is tested on its own. The other plain records are
            // skipped here, since those with a collection are reached as its entries.
            if (!isCollection && type->name() != "GameSystem") continue;
            SCOPED_TRACE(type->name());
            if (isCollection) {
                // An ASSERT, because the next lines read field 0 and must not run if there is
                // none.
                ASSERT_EQ(type->field_count(), 1);
                // The descriptor keeps the schema's capital letter, while the generated C++
                // accessors are in lower case, as in add_unit.
                EXPECT_EQ(type->field(0)->name(), "Unit");
                EXPECT_EQ(type->field(0)->number(), 1);
                ++collections;
            }
            // The type is known only at run time, so it is made from the factory's prototype. The
            // factory keeps the prototype; New gives a separate record that the pointer owns.
            std::unique_ptr<Message> written(
                google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
            Fill(*written, 1);
            const std::string bytes = Records::Write(*written);
            std::unique_ptr<Message> read(written->New());
            ASSERT_TRUE(Records::ParseInto(*read, bytes));
            // The copy must be equal, hash alike, as equal records have to, and produce the same
            // bytes when written again.
            EXPECT_TRUE(Records::Equals(*written, *read));
            EXPECT_EQ(Records::Hash(*written), Records::Hash(*read));
            EXPECT_EQ(Records::Write(*read), bytes);
        }
    }
    // 8 save collections and 18 table collections. The count keeps the test from passing when the
    // loop finds too few types.
    EXPECT_EQ(collections, 26);
}
