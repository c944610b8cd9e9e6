#pragma once
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/Component.h"
#include "engine/MethodKey.h"
#include "engine/Routine.h"

namespace engine {

// A component that can be switched on and off, with methods callable by name and routines.
class Behaviour : public Component {
public:
    Behaviour() { mIsBehaviour = true; }

    bool enabled() const { return mEnabled; }
    void SetEnabled(bool value);

    // Timed calls of a member function, checked by the compiler.
    template <typename T>
    void Invoke(void (T::*fn)(), float delay) {
        AddTimed(Bind(fn), KeyOf(fn), delay, -1.0f);
    }
    template <typename T>
    void InvokeRepeating(void (T::*fn)(), float firstDelay, float period) {
        AddTimed(Bind(fn), KeyOf(fn), firstDelay, period);
    }
    template <typename T>
    void CancelInvoke(void (T::*fn)()) {
        CancelTimed(KeyOf(fn));
    }
    template <typename T>
    bool IsInvoking(void (T::*fn)()) const {
        return IsTimed(KeyOf(fn));
    }

    // Calls by name, for names that come from data. Methods must be registered with Method() in
    // the constructor.
    void Invoke(const std::string& method, float delay);
    void InvokeRepeating(const std::string& method, float firstDelay, float period);
    void CancelInvoke();
    void CancelInvoke(const std::string& method);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& method) const;

    bool HasMethod(const std::string& method) const;
    // Calls a registered method; false when this behaviour has no such method.
    bool CallMethod(const std::string& method, std::optional<float> value = std::nullopt);

    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine routine);
    void StopAllCoroutines();

protected:
    template <typename T>
    void Method(const std::string& name, void (T::*fn)()) {
        T* self = static_cast<T*>(this);
        mMethods[name] = [self, fn](std::optional<float>) { (self->*fn)(); };
    }
    template <typename T>
    void Method(const std::string& name, void (T::*fn)(float)) {
        T* self = static_cast<T*>(this);
        mMethods[name] = [self, fn](std::optional<float> v) { (self->*fn)(v.value_or(0.0f)); };
    }

private:
    template <typename T>
    std::function<void()> Bind(void (T::*fn)()) {
        static_assert(std::is_base_of_v<Behaviour, T>);
        T* self = static_cast<T*>(this);
        return [self, fn] { (self->*fn)(); };
    }
    template <typename M>
    static MethodKey KeyOf(M fn) {
        return KeyOfMethod(fn);
    }
    void AddTimed(std::function<void()> call, const MethodKey& key, float delay, float period);
    void CancelTimed(const MethodKey& key);
    bool IsTimed(const MethodKey& key) const;

    std::unordered_map<std::string, std::function<void(std::optional<float>)>> mMethods;
};

}  // namespace engine
