#pragma once
#include <memory>

#include "engine/Object.h"

namespace engine {

// A handle to an object or component we do not own: reads as empty once the target is destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : mHandle(target ? static_cast<const Object*>(target)->handle() : nullptr) {}
    template <typename U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const {
        if (!mHandle || !mHandle->ptr) return nullptr;
        return static_cast<T*>(mHandle->ptr);
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }
    void reset() { mHandle.reset(); }

    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    std::shared_ptr<Object::Handle> mHandle;
};

}  // namespace engine
