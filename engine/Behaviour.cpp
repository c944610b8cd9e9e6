/*
 * Hands timed calls and routines to the engine singleton, which queues them with this behaviour as
 * owner; only the enabled switch and the table of named methods are handled here. A call queued by
 * name comes back through CallMethod when due, while one queued by member pointer carries its own
 * function and is matched by key.
 */
#include "engine/Behaviour.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

void Behaviour::SetEnabled(bool value) {
    if (mEnabled == value) return;
    mEnabled = value;
    // The flag must already be changed: the refresh reads it to choose between OnEnable and
    // OnDisable.
    Engine::Instance().RefreshActivation(gameObject());
}

void Behaviour::Invoke(const std::string& method, float delay) {
    // A period of -1 means one call, since only periods above 0 are queued again.
    Engine::Instance().AddInvoke(this, method, delay, -1.0f);
}

void Behaviour::InvokeRepeating(const std::string& method, float firstDelay, float period) {
    Engine::Instance().AddInvoke(this, method, firstDelay, period);
}

void Behaviour::CancelInvoke() {
    // Null matches calls of both kinds; a name matches only those queued by name.
    Engine::Instance().CancelInvokes(this, nullptr);
}
void Behaviour::CancelInvoke(const std::string& method) {
    Engine::Instance().CancelInvokes(this, &method);
}
bool Behaviour::IsInvoking() const {
    return Engine::Instance().IsInvoking(this, nullptr);
}
bool Behaviour::IsInvoking(const std::string& method) const {
    return Engine::Instance().IsInvoking(this, &method);
}

void Behaviour::AddTimed(std::function<void()> call, const MethodKey& key, float delay, float period) {
    Engine::Instance().AddInvoke(this, std::move(call), key, delay, period);
}
void Behaviour::CancelTimed(const MethodKey& key) {
    Engine::Instance().CancelInvokes(this, key);
}
bool Behaviour::IsTimed(const MethodKey& key) const {
    return Engine::Instance().IsInvoking(this, key);
}

bool Behaviour::HasMethod(const std::string& method) const {
    return mMethods.count(method) > 0;
}

bool Behaviour::CallMethod(const std::string& method, std::optional<float> value) {
    auto it = mMethods.find(method);
    if (it == mMethods.end()) return false;
    auto fn = it->second;  // the call may register or drop methods
    fn(value);
    return true;
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    auto handle = routine.Release();
    if (!handle) return {};
    // Only the object's activity counts, so a disabled behaviour can still start routines. On
    // refusal the released frame has no other owner and is destroyed here.
    if (!gameObject()->activeInHierarchy()) {
        Log::Warning("Coroutine couldn't be started because the game object '{}' is inactive", name());
        handle.destroy();
        return {};
    }
    return Coroutine{Engine::Instance().StartRoutine(this, handle)};
}

void Behaviour::StopCoroutine(Coroutine routine) {
    if (routine) Engine::Instance().StopRoutine(routine.id);
}

void Behaviour::StopAllCoroutines() {
    Engine::Instance().StopRoutines(this);
}

}  // namespace engine
