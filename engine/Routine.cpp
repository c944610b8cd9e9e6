/*
 * Turns each co_await into a wait record in the promise, holding its kind and, where needed, a
 * deadline, predicate or child id. The plain waits then always suspend. Awaiting a Routine starts
 * it through the engine first, and suspends only if the child is unfinished or this routine was
 * stopped.
 */
#include "engine/Routine.h"

#include <exception>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

using Suspend = Routine::promise_type::Suspend;

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrown only to learn its type; nothing escapes, so the coroutine moves on to its final
        // suspend point.
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error("routine stopped by an exception: {}", e.what());
    } catch (...) {
        Log::Error("routine stopped by an exception");
    }
}

static RoutineWait MakeWait(RoutineWait::Kind kind) {
    // A fresh record, so no predicate or child of an earlier wait stays behind.
    RoutineWait w;
    w.kind = kind;
    w.frame = Time::frameCount;
    return w;
}

Suspend Routine::promise_type::await_transform(NextFrame) {
    wait = MakeWait(RoutineWait::Kind::Frame);
    return {};
}

Suspend Routine::promise_type::await_transform(WaitForSeconds w) {
    wait = MakeWait(RoutineWait::Kind::Seconds);
    // A point in time, not a countdown: 2 seconds awaited at time 10 gives 12.
    wait.until = Time::time + w.seconds;
    return {};
}

Suspend Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = MakeWait(RoutineWait::Kind::Realtime);
    wait.until = Time::realtimeSinceStartup + w.seconds;
    return {};
}

Suspend Routine::promise_type::await_transform(WaitForFixedUpdate) {
    wait = MakeWait(RoutineWait::Kind::FixedUpdate);
    return {};
}

Suspend Routine::promise_type::await_transform(WaitForEndOfFrame) {
    wait = MakeWait(RoutineWait::Kind::EndOfFrame);
    return {};
}

Suspend Routine::promise_type::await_transform(WaitUntil w) {
    wait = MakeWait(RoutineWait::Kind::Until);
    wait.predicate = std::move(w.predicate);
    return {};
}

Suspend Routine::promise_type::await_transform(WaitWhile w) {
    wait = MakeWait(RoutineWait::Kind::Until);
    // Stored as Until with the answer negated, so both share one kind.
    wait.predicate = [p = std::move(w.predicate)] { return !p(); };
    return {};
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine child) {
    if (stopped) return {false};  // the child dies unstarted with `child`
    auto handle = child.Release();
    if (!handle || !owner) return {true};
    auto& engine = Engine::Instance();
    uint64_t id = engine.StartRoutine(owner, handle);
    // A short child may have finished inside StartRoutine; then no wait is set and this routine
    // goes straight on.
    if (engine.IsRoutineDone(id)) return {!stopped};  // the child may have stopped this one
    wait = MakeWait(RoutineWait::Kind::Child);
    wait.child = id;
    return {false};
}

}  // namespace engine
