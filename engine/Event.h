#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Identifies one subscription; pass it back to Remove.
struct Connection {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// A multicast list. A raise calls a snapshot of the list in subscription order: handlers added
// during a raise wait for the next one; a handler removed during a raise is not called afterwards
// (its owner may be gone).
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Connection Add(Handler fn) { return AddKeyed(std::move(fn), nullptr, {}); }

    // Subscribe a member function; the same object and method can later be removed by value.
    template <typename T>
    Connection Add(T* obj, void (T::*method)(Args...)) {
        return AddKeyed([obj, method](Args... a) { (obj->*method)(a...); }, obj, KeyOf(method));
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
        auto snapshot = mSlots;
        for (auto& s : snapshot)
            if (!s->removed) s->fn(args...);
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
    using MethodKey = std::vector<unsigned char>;
    struct Slot {
        uint64_t id;
        Handler fn;
        const void* target;
        MethodKey method;
        bool removed = false;
    };

    template <typename M>
    static MethodKey KeyOf(M method) {
        MethodKey key(sizeof(M));
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    Connection AddKeyed(Handler fn, const void* target, MethodKey method) {
        auto slot = std::make_shared<Slot>(Slot{NextId(), std::move(fn), target, std::move(method)});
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
