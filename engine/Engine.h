#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/MethodKey.h"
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

    // Timed calls, by name or of a member function (told apart by its key).
    void AddInvoke(Behaviour* target, const std::string& method, float delay, float period);
    void AddInvoke(Behaviour* target, std::function<void()> call, const MethodKey& key, float delay,
                   float period);
    void CancelInvokes(const Behaviour* target, const std::string* method);
    void CancelInvokes(const Behaviour* target, const MethodKey& key);
    bool IsInvoking(const Behaviour* target, const std::string* method) const;
    bool IsInvoking(const Behaviour* target, const MethodKey& key) const;

    // Routines.
    uint64_t StartRoutine(Behaviour* owner, Routine::Handle h);
    void StopRoutine(uint64_t id);
    void StopRoutines(const Behaviour* owner);
    bool IsRoutineDone(uint64_t id) const;
    size_t RunningRoutineCount() const;

private:
    Engine() = default;

    struct Hook {
        int id;  // 0 once removed
        std::function<void()> fn;
    };
    struct PendingInvoke {
        std::shared_ptr<Object::Handle> target;
        std::string method;          // a call by name, or
        std::function<void()> call;  // a member function, known by its key
        MethodKey key{};
        double due;
        float period;  // < 0: once
        uint64_t seq;
        bool cancelled = false;
    };
    using InvokePtr = std::shared_ptr<PendingInvoke>;
    // Earliest due first; among equal dues, the one asked for first.
    struct LaterDue {
        bool operator()(const InvokePtr& a, const InvokePtr& b) const {
            return a->due > b->due || (a->due == b->due && a->seq > b->seq);
        }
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
    void DropRemovedHooks();
    void QueueInvoke(Behaviour* target, InvokePtr inv);
    template <typename Match>
    void CancelMatching(const Behaviour* target, Match match);
    template <typename Match>
    bool AnyMatching(const Behaviour* target, Match match) const;
    RoutineRecord* FindRoutine(uint64_t id) const;
    void ForEachComponent(std::vector<Component*>& list, void (Component::*fn)());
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
    void TearDown(GameObject* go, std::vector<Ref<GameObject>>& parts, std::vector<Ref<Component>>& comps);
    static void CollectSubtree(GameObject* go, std::vector<Ref<GameObject>>& out);
    void DestroyComponent(Component* c);
    void CompactRegistry();
    void ReleaseDestroyedRoots();
    void Awaken(Component* c);

    std::vector<std::unique_ptr<GameObject>> mRoots;
    // Per pass, in creation order, only the components that override its method; null where removed.
    enum Pass { FixedPass, UpdatePass, LatePass, GuiPass, PassCount };
    std::vector<Component*> mPasses[PassCount];
    size_t mNullSlots = 0;
    std::vector<Ref<Component>> mPendingAwake;  // a build may destroy what it made
    std::vector<Ref<Component>> mStartPending;
    std::vector<Ref<GameObject>> mDeferredRefresh;
    int mBuildDepth = 0;
    int mBulkRelease = 0;
    uint64_t mSeq = 0;
    double mAccumulator = 0.0;

    std::vector<std::deque<Hook>> mHooks;  // by phase; a deque keeps a running hook in place
    int mHookDepth = 0;
    bool mHooksRemoved = false;
    int mNextHookId = 0;
    std::vector<InvokePtr> mInvokeQueue;  // a heap by LaterDue
    std::unordered_map<const Behaviour*, std::vector<InvokePtr>> mInvokesByTarget;
    size_t mCancelledInvokes = 0;
    std::vector<std::unique_ptr<RoutineRecord>> mRoutines;  // start order
    std::unordered_map<uint64_t, RoutineRecord*> mRoutineById;
    std::unordered_map<const Behaviour*, int> mRoutinesByOwner;  // live routines per owner
    uint64_t mNextRoutineId = 0;
    std::vector<std::shared_ptr<Object::Handle>> mDestroyQueue;
    std::vector<DelayedDestroy> mDelayedDestroys;
    struct TeardownLists {
        std::vector<Ref<GameObject>> parts;
        std::vector<Ref<Component>> comps;
    };
    std::vector<std::unique_ptr<TeardownLists>> mTeardownLists;  // one per nested teardown
    size_t mTeardownDepth = 0;
};

}  // namespace engine
