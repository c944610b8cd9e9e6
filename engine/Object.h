#pragma once
#include <cstddef>
#include <memory>
#include <new>

namespace engine {

class GameObject;

// Base of game objects and components: an identity that `Ref` can observe.
class Object {
public:
    struct Handle {
        Object* ptr;
    };

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return mInstanceId; }
    const std::shared_ptr<Handle>& handle() const { return mHandle; }

    // Takes effect at the end of the frame (or after `delay` seconds of scaled time); the object
    // is still found until then. A later request never postpones an earlier one.
    static void Destroy(Object* obj, float delay = 0.0f);
    // Removes at once. Never call it on the object whose code is running.
    static void DestroyImmediate(Object* obj);
    static void DontDestroyOnLoad(Object* obj);

    // Objects and components come from the engine's pool (see ObjectPool).
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
    static void* operator new(std::size_t size, std::align_val_t align) {
        return ::operator new(size, align);
    }
    static void operator delete(void* p, std::size_t size, std::align_val_t align) noexcept {
        ::operator delete(p, size, align);
    }

protected:
    Object();

private:
    std::shared_ptr<Handle> mHandle;
    int mInstanceId;
};

}  // namespace engine
