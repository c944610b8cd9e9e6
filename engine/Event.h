#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/MethodKey.h"
#include "engine/Object.h"

namespace engine {

// Identifies one subscription; pass it back to Remove.
struct Connection {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// A multicast list. A raise calls a snapshot of the list in subscription order: handlers added
// during a raise wait for the next one; a handler removed during a raise is not called afterwards
// (its owner may be gone). A member handler of an engine object is held by the object's handle: once
// the object is destroyed the handler is never called again and is dropped at the next raise.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Connection Add(Handler fn) { return AddKeyed(std::move(fn), nullptr, {}, nullptr); }

    // Subscribe a member function; the same object and method can later be removed by value.
    template <typename T>
    Connection Add(T* obj, void (T::*method)(Args...)) {
        std::shared_ptr<Object::Handle> life;
        if constexpr (std::is_base_of_v<Object, T>)
            if (obj) life = static_cast<const Object*>(obj)->handle();
        return AddKeyed([obj, method](Args... a) { (obj->*method)(a...); }, obj, KeyOf(method),
                        std::move(life));
    }

    void Remove(Connection c) {
        for (auto& s : mSlots)
            if (s->id == c.id) {
                s->removed = true;
                break;
            }
        Compact();
    }

    template <typename T>
    void Remove(T* obj, void (T::*method)(Args...)) {
        auto key = KeyOf(method);
        for (auto& s : mSlots)
            if (!s->removed && s->target == obj && s->method == key) {
                s->removed = true;
                break;
            }
        Compact();
    }

    // Removes every handler bound to obj.
    void RemoveTarget(const void* obj) {
        for (auto& s : mSlots)
            if (s->target == obj) s->removed = true;
        Compact();
    }

    void Clear() {
        for (auto& s : mSlots) s->removed = true;
        mSlots.clear();
    }

    void Raise(Args... args) {
        bool dead = false;
        for (auto& s : mSlots)
            if (s->life && !s->life->ptr) s->removed = dead = true;
        if (dead) Compact();
        auto snapshot = mSlots;
        for (auto& s : snapshot)
            if (!s->removed && !(s->life && !s->life->ptr)) s->fn(args...);
    }
    void operator()(Args... args) { Raise(args...); }

    size_t Count() const { return mSlots.size(); }
    bool Empty() const { return mSlots.empty(); }

    // Button-style names.
    Connection AddListener(Handler fn) { return Add(std::move(fn)); }
    void RemoveListener(Connection c) { Remove(c); }
    void RemoveAllListeners() { Clear(); }
    void Invoke(Args... args) { Raise(args...); }

private:
    struct Slot {
        uint64_t id;
        Handler fn;
        const void* target;
        MethodKey method;
        std::shared_ptr<Object::Handle> life;  // set for engine objects
        bool removed = false;
    };

    template <typename M>
    static MethodKey KeyOf(M method) {
        return KeyOfMethod(method);
    }

    Connection AddKeyed(Handler fn, const void* target, MethodKey method,
                        std::shared_ptr<Object::Handle> life) {
        auto slot = std::make_shared<Slot>(Slot{NextId(), std::move(fn), target, method, std::move(life)});
        mSlots.push_back(slot);
        return Connection{slot->id};
    }

    void Compact() {
        mSlots.erase(std::remove_if(mSlots.begin(), mSlots.end(), [](auto& s) { return s->removed; }),
                     mSlots.end());
    }

    static uint64_t NextId() {
        static uint64_t next = 0;
        return ++next;
    }

    std::vector<std::shared_ptr<Slot>> mSlots;
};

}  // namespace engine
