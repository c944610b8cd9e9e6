#pragma once
// Routines: C++20 coroutines driven by the engine. Write one as a member function that takes its
// parameters by value (never as a capturing lambda) and start it with StartCoroutine.
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class Behaviour;

struct NextFrame {};
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct WaitForFixedUpdate {};
struct WaitForEndOfFrame {};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, Frame, Seconds, Realtime, FixedUpdate, EndOfFrame, Until, Child };
    Kind kind = Kind::None;
    double until = 0.0;
    int frame = 0;
    std::function<bool()> predicate;
    uint64_t child = 0;
};

// Anything with IsDone() and Result() can be awaited; the routine resumes once it is done.
template <typename T>
concept PollAwaitable = requires(T& t) {
    { t.IsDone() } -> std::convertible_to<bool>;
    t.Result();
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineWait wait;
        Behaviour* owner = nullptr;
        bool stopped = false;  // stopped while running: the next await must suspend, not go on

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct Suspend {
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };

        Suspend await_transform(NextFrame);
        Suspend await_transform(WaitForSeconds w);
        Suspend await_transform(WaitForSecondsRealtime w);
        Suspend await_transform(WaitForFixedUpdate);
        Suspend await_transform(WaitForEndOfFrame);
        Suspend await_transform(WaitUntil w);
        Suspend await_transform(WaitWhile w);

        // Awaiting another routine starts it at once; this one resumes when it has finished.
        struct ChildAwaiter {
            bool done;
            bool await_ready() const noexcept { return done; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        ChildAwaiter await_transform(Routine child);

        template <PollAwaitable T>
        auto await_transform(T& op) {
            struct Awaiter {
                T& op;
                bool go;
                bool await_ready() { return go && op.IsDone(); }
                void await_suspend(std::coroutine_handle<>) const noexcept {}
                decltype(auto) await_resume() { return op.Result(); }
            };
            if (!op.IsDone()) {
                wait = RoutineWait{};
                wait.kind = RoutineWait::Kind::Until;
                wait.predicate = [p = &op] { return p->IsDone(); };
            }
            return Awaiter{op, !stopped};
        }
        template <PollAwaitable T>
        auto await_transform(T&& op) {
            return await_transform(static_cast<T&>(op));
        }
    };

    Routine() = default;
    explicit Routine(Handle h) : mHandle(h) {}
    Routine(Routine&& o) noexcept : mHandle(std::exchange(o.mHandle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (mHandle) mHandle.destroy();
            mHandle = std::exchange(o.mHandle, {});
        }
        return *this;
    }
    ~Routine() {
        if (mHandle) mHandle.destroy();
    }

    Handle Release() { return std::exchange(mHandle, {}); }
    explicit operator bool() const { return static_cast<bool>(mHandle); }

private:
    Handle mHandle;
};

// Names a started routine, for StopCoroutine.
struct Coroutine {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace engine
