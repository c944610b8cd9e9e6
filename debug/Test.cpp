/*
 * On start, sends one filled-in message through Records and back; the two log lines should match,
 * and a failed parse logs an error instead of the second.
 */
#include "debug/Test.h"

#include "bat/Records.h"
#include "debug/test_msg.pb.h"
#include "engine/Log.h"

void Test::Start() {
    TheMsg msg;
    msg.set_name("am the name");
    msg.set_num(32);
    engine::Log::Info("The Msg is ( Name:{},Num:{} )", msg.name(), msg.num());

    const std::string bytes = Records::Write(msg);
    auto parsed = Records::Parse<TheMsg>(bytes);
    if (!parsed) {
        engine::Log::Error("The Msg did not read back");
        return;
    }
    engine::Log::Info("The Msg2 is ( Name:{},Num:{} )", parsed->name(), parsed->num());
}
