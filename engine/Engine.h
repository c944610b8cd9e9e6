#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Component;
class Behaviour;

// The host of one running game: the scene's objects, the frame, calls by name and routines.
class Engine {
public:
    // Where the engine's own services hook into the frame (see Tick).
    enum class Phase {
        Input,        // input snapshot and the events it raises
        PhysicsStep,  // once per fixed step, after FixedUpdate
        Navigation,   // the crowd step: after Update, calls and routines, before Animation
        Animation,    // after routines, before LateUpdate
        Render,       // after LateUpdate, before the OnGUI pass
        GuiEnd,       // after the OnGUI pass
        SceneSwitch,  // after end-of-frame destruction
        FrameEnd,     // last: persistence of what changed
        Shutdown,     // when the engine shuts down or resets
    };

    static Engine& Instance();

    // One frame of `dt` unscaled seconds.
    void Tick(float dt);
    // Destroys every object (OnDisable, OnDestroy), drops pending calls and routines, and resets
    // time. Hooks stay.
    void Reset();

    int AddHook(Phase phase, std::function<void()> fn);
    void RemoveHook(int id);

    // Scene building: objects made while building come alive together when it ends, every Awake
    // and OnEnable in creation order, before any Start.
    void BeginBuild();
    void EndBuild();
    bool IsBuilding() const { return mBuildDepth > 0; }

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return mRoots; }
    // Destroys at once every root not kept across scenes.
    void DestroySceneObjects();

    // Used by the objects themselves.
    void RequestDestroy(Object* obj, float delay);
    void DestroyNow(Object* obj);
    void MarkDontDestroyOnLoad(Object* obj);
    GameObject* AdoptRoot(std::unique_ptr<GameObject> go);
    std::unique_ptr<GameObject> ReleaseRoot(GameObject* go);
    void Register(Component* c);
    void Unregister(Component* c);
    void RefreshActivation(GameObject* root);
    uint64_t NextSeq() { return ++mSeq; }

    // Calls by name.
    void AddInvoke(Behaviour* target, const std::string& method, float delay, float period);
    void CancelInvokes(Behaviour* target, const std::string* method);
    bool IsInvoking(const Behaviour* target, const std::string* method) const;

    // Routines.
    uint64_t StartRoutine(Behaviour* owner, Routine::Handle h);
    void StopRoutine(uint64_t id);
    void StopRoutines(const Behaviour* owner);
    bool IsRoutineDone(uint64_t id) const;
    size_t RunningRoutineCount() const;

private:
    Engine() = default;

    struct Hook {
        int id;
        Phase phase;
        std::function<void()> fn;
    };
    struct PendingInvoke {
        std::shared_ptr<Object::Handle> target;
        std::string method;
        double due;
        float period;  // < 0: once
        uint64_t seq;
    };
    struct RoutineRecord {
        uint64_t id;
        Behaviour* owner;
        std::shared_ptr<Object::Handle> ownerHandle;
        Routine::Handle handle;
        uint64_t parent = 0;
        bool running = false;
        bool stopped = false;
        bool done = false;
    };
    struct DelayedDestroy {
        std::shared_ptr<Object::Handle> target;
        double due;
    };

    void RunHooks(Phase phase);
    void ForEachComponent(void (Component::*fn)());
    void StartPass();
    void FixedStep();
    void RunInvokes();
    void ResumeRoutines(bool (Engine::*ready)(const RoutineWait&) const);
    bool ReadyAfterUpdate(const RoutineWait& w) const;
    bool ReadyAfterFixed(const RoutineWait& w) const;
    bool ReadyAtEndOfFrame(const RoutineWait& w) const;
    void Resume(RoutineRecord& r);
    void FinishRoutine(RoutineRecord& r);
    void ProcessDestroys();
    void DestroyGameObject(GameObject* go);
    void DestroyComponent(Component* c);
    void CompactRegistry();
    void Awaken(Component* c);

    std::vector<std::unique_ptr<GameObject>> mRoots;
    std::vector<Component*> mComponents;  // creation order; null where removed
    size_t mNullSlots = 0;
    std::vector<Ref<Component>> mPendingAwake;  // a build may destroy what it made
    std::vector<Ref<Component>> mStartPending;
    std::vector<Ref<GameObject>> mDeferredRefresh;
    int mBuildDepth = 0;
    uint64_t mSeq = 0;
    double mAccumulator = 0.0;

    std::vector<Hook> mHooks;
    int mNextHookId = 0;
    std::vector<PendingInvoke> mInvokes;
    std::vector<std::unique_ptr<RoutineRecord>> mRoutines;
    uint64_t mNextRoutineId = 0;
    std::vector<std::shared_ptr<Object::Handle>> mDestroyQueue;
    std::vector<DelayedDestroy> mDelayedDestroys;
};

}  // namespace engine
