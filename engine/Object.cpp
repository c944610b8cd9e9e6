#include "engine/Object.h"

#include "engine/Engine.h"

namespace engine {

namespace {
int gNextInstanceId = 0;
}

Object::Object() : mHandle(std::make_shared<Handle>(Handle{this})), mInstanceId(++gNextInstanceId) {}

Object::~Object() {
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
