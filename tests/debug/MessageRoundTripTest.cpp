/*
 * Pins the wire format of the small test message and the log lines of the component that writes it
 * and reads it back. One test runs the component in the engine; the other calls Records directly
 * and compares bytes.
 */
#include <gtest/gtest.h>

#include "bat/Records.h"
#include "debug/Test.h"
#include "debug/test_msg.pb.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "tests/support/EngineTest.h"

class MessageRoundTripTest : public testsupport::EngineTest {};

TEST_F(MessageRoundTripTest, LogsTheMessageBeforeAndAfterTheRoundTrip) {
    // Plain "Test" would name the fixture's base class here.
    engine::GameObject::Create("Test")->AddComponent<::Test>();
    Step();
    EXPECT_TRUE(engine::Log::Contains("The Msg is ( Name:am the name,Num:32 )"));
    EXPECT_TRUE(engine::Log::Contains("The Msg2 is ( Name:am the name,Num:32 )"));
}

TEST_F(MessageRoundTripTest, BytesAreExactAndExtraFieldsAreSkipped) {
    TheMsg msg;
    msg.set_name("am the name");
    msg.set_num(32);
    const std::string bytes = Records::Write(msg);
    // Field 1 holds 11 bytes of name, field 2 the number 32. The literal is split because "\x0B"
    // followed by "a" would be read as one longer hex escape.
    EXPECT_EQ(bytes, std::string("\x0A\x0B"
                                 "am the name"
                                 "\x10\x20"));

    // Default values are not written, so a default message is zero bytes and zero bytes parse back
    // to it.
    EXPECT_EQ(Records::Write(TheMsg()), "");
    auto empty = Records::Parse<TheMsg>("");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(Records::Equals(*empty, TheMsg()));

    // Field 3 (a string) between the two.
    auto extra =
        Records::Parse<TheMsg>(std::string("\x0A\x0B"
                                           "am the name"
                                           "\x1A\x01x"
                                           "\x10\x20"));
    // The unknown field 3 must neither fail the parse nor disturb the number after it.
    ASSERT_TRUE(extra);
    EXPECT_TRUE(Records::Equals(*extra, msg));
}
