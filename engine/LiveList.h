#pragma once
#include <vector>

#include "engine/Engine.h"
#include "engine/Ref.h"

namespace engine {

// Every live instance of one component type, for the services that step them all once a frame.
template <typename T>
class LiveList {
public:
    using Step = void (*)(T&);

    // The first instance installs `step` in `phase`; it then runs for every live instance, in the
    // order they were made. Instances made or destroyed by a step are safe.
    static void Add(T* item, Engine::Phase phase, Step step) {
        static const int hook = Engine::Instance().AddHook(phase, [step] { StepAll(step); });
        (void)hook;
        Items().push_back(item);
    }
    static void Remove(T* item) { std::erase(Items(), item); }
    // For readers such as the window, which look at every instance without stepping it.
    static const std::vector<T*>& All() { return Items(); }

private:
    static void StepAll(Step step) {
        // One list kept from frame to frame: a step never steps this type again.
        static std::vector<Ref<T>> all;
        all.assign(Items().begin(), Items().end());
        for (auto& r : all)
            if (T* t = r.get()) step(*t);
        all.clear();
    }
    static std::vector<T*>& Items() {
        static std::vector<T*> items;
        return items;
    }
};

}  // namespace engine
