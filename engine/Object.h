#pragma once
#include <memory>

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

protected:
    Object();

private:
    std::shared_ptr<Handle> mHandle;
    int mInstanceId;
};

}  // namespace engine
