/*
 * Gives each object a pooled handle and a number counted up from 1, and passes destroy and keep
 * requests to the engine, dropping those for null.
 */
#include "engine/Object.h"

#include "engine/Engine.h"
#include "engine/ObjectPool.h"

namespace engine {

namespace {
int gNextInstanceId = 0;
}

Object::Object()
    : mHandle(std::allocate_shared<Handle>(ObjectPool::Allocator<Handle>{}, Handle{this})),
      mInstanceId(++gNextInstanceId) {}

void* Object::operator new(std::size_t size) {
    return ObjectPool::Allocate(size);
}

void Object::operator delete(void* p, std::size_t size) noexcept {
    ObjectPool::Free(p, size);
}

Object::~Object() {
    // A Ref can hold the handle longer than the object lives; clearing the pointer makes it read
    // as empty.
    mHandle->ptr = nullptr;
}

void Object::Destroy(Object* obj, float delay) {
    if (obj) Engine::Instance().RequestDestroy(obj, delay);
}

void Object::DestroyImmediate(Object* obj) {
    if (obj) Engine::Instance().DestroyNow(obj);
}

void Object::DontDestroyOnLoad(Object* obj) {
    if (obj) Engine::Instance().MarkDontDestroyOnLoad(obj);
}

}  // namespace engine
