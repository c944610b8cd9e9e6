#include "engine/Engine.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {

Engine& Engine::Instance() {
    // Never freed: components may still be torn down from static destructors at exit.
    static Engine* instance = new Engine();
    return *instance;
}

// ---------------------------------------------------------------- the frame

void Engine::Tick(float dt) {
    if (dt < 0.0f) dt = 0.0f;
    Time::frameCount++;
    Time::unscaledDeltaTime = dt;
    Time::deltaTime = dt * Time::timeScale;
    Time::time += Time::deltaTime;
    Time::unscaledTime += dt;
    Time::realtimeSinceStartup += dt;

    RunHooks(Phase::Input);
    StartPass();

    mAccumulator += Time::deltaTime;
    const float frameDelta = Time::deltaTime;
    while (Time::fixedDeltaTime > 0.0f && mAccumulator >= Time::fixedDeltaTime - 1e-7) {
        mAccumulator -= Time::fixedDeltaTime;
        FixedStep();
    }
    Time::deltaTime = frameDelta;

    ForEachComponent(&Component::Update);
    RunInvokes();
    ResumeRoutines(&Engine::ReadyAfterUpdate);
    RunHooks(Phase::Navigation);
    RunHooks(Phase::Animation);
    ForEachComponent(&Component::LateUpdate);
    RunHooks(Phase::Render);
    ForEachComponent(&Component::OnGUI);
    RunHooks(Phase::GuiEnd);
    ResumeRoutines(&Engine::ReadyAtEndOfFrame);
    ProcessDestroys();
    RunHooks(Phase::SceneSwitch);
    RunHooks(Phase::FrameEnd);
    CompactRegistry();
}

void Engine::FixedStep() {
    Time::inFixedTimeStep = true;
    Time::deltaTime = Time::fixedDeltaTime;
    ForEachComponent(&Component::FixedUpdate);
    RunHooks(Phase::PhysicsStep);
    ResumeRoutines(&Engine::ReadyAfterFixed);
    Time::inFixedTimeStep = false;
}

void Engine::StartPass() {
    // Only components not yet started are looked at; one made by a Start starts in the same pass.
    // A component that is switched off waits in the list until it is first on.
    for (size_t i = 0; i < mStartPending.size(); ++i) {
        Component* c = mStartPending[i].get();
        if (!c || c->mStarted || c->mDestroyed || !c->mEnableCalled) continue;
        c->mStarted = true;
        c->Start();
    }
    std::erase_if(mStartPending, [](auto& ref) {
        Component* c = ref.get();
        return !c || c->mStarted || c->mDestroyed;
    });
}

void Engine::ForEachComponent(void (Component::*fn)()) {
    // Components added during the pass wait for their Start next frame. mEnableCalled is the
    // component's own copy of "awake, enabled and active in the hierarchy", kept by the activation
    // changes, so the pass never has to visit the game object.
    const size_t count = mComponents.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = mComponents[i];
        if (!c || !c->mStarted || !c->mEnableCalled || c->mDestroyed) continue;
        (c->*fn)();
    }
}

int Engine::AddHook(Phase phase, std::function<void()> fn) {
    mHooks.push_back({++mNextHookId, phase, std::move(fn)});
    return mNextHookId;
}

void Engine::RemoveHook(int id) {
    mHooks.erase(std::remove_if(mHooks.begin(), mHooks.end(), [&](auto& h) { return h.id == id; }),
                 mHooks.end());
}

void Engine::RunHooks(Phase phase) {
    auto hooks = mHooks;  // a hook may add or remove hooks
    for (auto& h : hooks)
        if (h.phase == phase) h.fn();
}

// ---------------------------------------------------------------- objects and activation

GameObject* Engine::AdoptRoot(std::unique_ptr<GameObject> go) {
    GameObject* raw = go.get();
    raw->mParent = nullptr;
    mRoots.push_back(std::move(go));
    return raw;
}

std::unique_ptr<GameObject> Engine::ReleaseRoot(GameObject* go) {
    // From the back: the newest roots come and go most often.
    auto it = std::find_if(mRoots.rbegin(), mRoots.rend(), [&](auto& r) { return r.get() == go; });
    if (it == mRoots.rend()) return nullptr;
    auto owned = std::move(*it);
    mRoots.erase(std::next(it).base());
    return owned;
}

void Engine::Register(Component* c) {
    c->mSeq = NextSeq();
    c->mRegistryIndex = mComponents.size();
    c->mRegistered = true;
    mComponents.push_back(c);
    mStartPending.emplace_back(c);
    if (mBuildDepth > 0) {
        mPendingAwake.emplace_back(c);
        return;
    }
    if (c->gameObject()->activeInHierarchy()) {
        Ref<Component> alive(c);
        Awaken(c);
        if (alive && c->isActiveAndEnabled() && !c->mEnableCalled) {
            c->mEnableCalled = true;
            c->OnEnable();
        }
    }
}

void Engine::Unregister(Component* c) {
    if (!c->mRegistered) return;
    c->mRegistered = false;
    if (c->mRegistryIndex < mComponents.size() && mComponents[c->mRegistryIndex] == c) {
        mComponents[c->mRegistryIndex] = nullptr;
        ++mNullSlots;
    }
}

void Engine::CompactRegistry() {
    if (mNullSlots == 0) return;
    size_t w = 0;
    for (size_t r = 0; r < mComponents.size(); ++r) {
        if (!mComponents[r]) continue;
        mComponents[w] = mComponents[r];
        mComponents[w]->mRegistryIndex = w;
        ++w;
    }
    mComponents.resize(w);
    mNullSlots = 0;
}

void Engine::Awaken(Component* c) {
    if (c->mAwoken) return;
    c->mAwoken = true;
    c->Awake();
}

void Engine::BeginBuild() {
    ++mBuildDepth;
}

void Engine::EndBuild() {
    if (mBuildDepth == 0) return;
    if (--mBuildDepth > 0) return;
    auto alive = std::move(mPendingAwake);
    mPendingAwake.clear();
    for (auto& ref : alive) {
        Component* c = ref.get();
        if (!c || c->mDestroyed || !c->gameObject()->activeInHierarchy()) continue;
        Awaken(c);
        if (ref && c->isActiveAndEnabled() && !c->mEnableCalled) {
            c->mEnableCalled = true;
            c->OnEnable();
        }
    }
    // Objects made before the build but switched on or off during it.
    auto deferred = std::move(mDeferredRefresh);
    mDeferredRefresh.clear();
    for (auto& go : deferred)
        if (go) RefreshActivation(go.get());
}

void Engine::RefreshActivation(GameObject* root) {
    if (mBuildDepth > 0) {  // the build's end brings everything alive
        mDeferredRefresh.emplace_back(root);
        return;
    }
    std::vector<Ref<Component>> list;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        for (auto& c : go->mComponents)
            if (c->mRegistered) list.emplace_back(c.get());
        for (auto it = go->mChildren.rbegin(); it != go->mChildren.rend(); ++it) stack.push_back(it->get());
    }
    std::sort(list.begin(), list.end(), [](auto& a, auto& b) { return a->mSeq < b->mSeq; });
    for (auto& ref : list) {
        Component* c = ref.get();
        if (!c || c->mDestroyed) continue;
        GameObject* go = c->gameObject();
        if (go->activeInHierarchy()) Awaken(c);
        if (!ref) continue;
        bool on = c->isActiveAndEnabled() && c->mAwoken;
        if (on && !c->mEnableCalled) {
            c->mEnableCalled = true;
            c->OnEnable();
        } else if (!on && c->mEnableCalled) {
            c->mEnableCalled = false;
            c->OnDisable();
        }
        if (ref && !go->activeInHierarchy())
            if (auto* b = dynamic_cast<Behaviour*>(c)) StopRoutines(b);
    }
}

void Engine::MarkDontDestroyOnLoad(Object* obj) {
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    if (!go) return;
    // Only a root is kept; a child is kept with its root.
    while (go->mParent) go = go->mParent;
    go->mDontDestroyOnLoad = true;
}

void Engine::DestroySceneObjects() {
    std::vector<Ref<GameObject>> doomed;
    for (auto& r : mRoots)
        if (!r->mDontDestroyOnLoad) doomed.emplace_back(r.get());
    for (auto& d : doomed)
        if (d) DestroyGameObject(d.get());
}

// ---------------------------------------------------------------- destruction

void Engine::RequestDestroy(Object* obj, float delay) {
    if (delay > 0.0f) {
        double due = Time::time + delay;
        for (auto& d : mDelayedDestroys)
            if (d.target == obj->handle()) {
                d.due = std::min(d.due, due);
                return;
            }
        mDelayedDestroys.push_back({obj->handle(), due});
        return;
    }
    mDestroyQueue.push_back(obj->handle());  // still found until the frame ends
}

void Engine::ProcessDestroys() {
    std::vector<std::shared_ptr<Object::Handle>> due;
    for (auto& d : mDelayedDestroys)
        if (d.target->ptr && Time::time + 1e-9 >= d.due) due.push_back(d.target);
    std::erase_if(mDelayedDestroys, [](auto& d) { return !d.target->ptr || Time::time + 1e-9 >= d.due; });

    auto queue = std::move(mDestroyQueue);
    mDestroyQueue.clear();
    for (auto& h : due) queue.push_back(h);
    for (auto& h : queue)
        if (h->ptr) DestroyNow(h->ptr);
}

void Engine::DestroyNow(Object* obj) {
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        DestroyGameObject(go);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Warning("Destroying the Transform of '{}' is not allowed", c->name());
            return;
        }
        DestroyComponent(c);
    }
}

void Engine::DestroyComponent(Component* c) {
    if (c->mDestroyed) return;
    c->mDestroyed = true;
    Ref<Component> alive(c);
    if (c->mEnableCalled) {
        c->mEnableCalled = false;
        c->OnDisable();
    }
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        StopRoutines(b);
        CancelInvokes(b, nullptr);
    }
    c->OnDestroy();
    if (!alive) return;
    Unregister(c);
    auto& list = c->gameObject()->mComponents;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

void Engine::DestroyGameObject(GameObject* go) {
    if (!go) return;
    std::vector<GameObject*> subtree;
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        subtree.push_back(g);
        for (auto it = g->mChildren.rbegin(); it != g->mChildren.rend(); ++it) stack.push_back(it->get());
    }
    // Teardown may destroy further objects, even parts of this one; hold handles, not pointers.
    std::vector<Ref<GameObject>> parts(subtree.begin(), subtree.end());
    std::vector<Ref<Component>> comps;
    for (GameObject* g : subtree) {
        g->mDestroyed = true;
        for (auto& c : g->mComponents)
            if (!c->mDestroyed) comps.emplace_back(c.get());
    }
    for (auto& ref : comps)
        if (Component* c = ref.get(); c && c->mEnableCalled) {
            c->mEnableCalled = false;
            c->OnDisable();
        }
    for (auto& ref : comps)
        if (Component* c = ref.get(); c && !c->mDestroyed) {
            c->mDestroyed = true;
            if (auto* b = dynamic_cast<Behaviour*>(c)) {
                StopRoutines(b);
                CancelInvokes(b, nullptr);
            }
            c->OnDestroy();
        }
    Ref<GameObject> self(go);
    if (!self) return;
    for (auto& part : parts)
        if (GameObject* g = part.get())
            for (auto& c : g->mComponents) Unregister(c.get());
    if (GameObject* parent = go->mParent) {
        auto& siblings = parent->mChildren;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == go; });
        if (it != siblings.end()) siblings.erase(it);  // frees the subtree
    } else {
        ReleaseRoot(go);
    }
}

// ---------------------------------------------------------------- calls by name

void Engine::AddInvoke(Behaviour* target, const std::string& method, float delay, float period) {
    if (!target->HasMethod(method)) {
        Log::Error("Trying to Invoke method: {}.{} couldn't be called.", target->name(), method);
        return;
    }
    mInvokes.push_back({target->handle(), method, Time::time + std::max(0.0f, delay), period, NextSeq()});
}

void Engine::CancelInvokes(Behaviour* target, const std::string* method) {
    std::erase_if(mInvokes,
                  [&](auto& inv) { return inv.target->ptr == target && (!method || inv.method == *method); });
}

bool Engine::IsInvoking(const Behaviour* target, const std::string* method) const {
    for (auto& inv : mInvokes)
        if (inv.target->ptr == target && (!method || inv.method == *method)) return true;
    return false;
}

void Engine::RunInvokes() {
    // Every call due by now runs once, in due order, even when one frame spans several periods.
    // Calls made from these calls wait for a later frame, so a call that invokes itself at no delay
    // cannot hold the frame forever.
    const uint64_t newest = mSeq;
    for (;;) {
        std::erase_if(mInvokes, [](auto& inv) { return inv.target->ptr == nullptr; });
        PendingInvoke* next = nullptr;
        for (auto& inv : mInvokes)
            if (inv.seq <= newest && inv.due <= Time::time + 1e-9 &&
                (!next || inv.due < next->due || (inv.due == next->due && inv.seq < next->seq)))
                next = &inv;
        if (!next) return;
        auto target = next->target;
        std::string method = next->method;
        if (next->period > 0.0f) {
            next->due += next->period;
        } else {
            uint64_t seq = next->seq;
            std::erase_if(mInvokes, [&](auto& inv) { return inv.seq == seq; });
        }
        if (auto* b = static_cast<Behaviour*>(static_cast<Object*>(target->ptr))) b->CallMethod(method);
    }
}

// ---------------------------------------------------------------- routines

uint64_t Engine::StartRoutine(Behaviour* owner, Routine::Handle h) {
    h.promise().owner = owner;
    auto rec = std::make_unique<RoutineRecord>();
    rec->id = ++mNextRoutineId;
    rec->owner = owner;
    rec->ownerHandle = owner->handle();
    rec->handle = h;
    RoutineRecord* raw = rec.get();
    mRoutines.push_back(std::move(rec));
    Resume(*raw);  // runs to its first wait at once
    return raw->id;
}

void Engine::Resume(RoutineRecord& r) {
    r.handle.promise().wait = RoutineWait{};
    r.running = true;
    r.handle.resume();
    r.running = false;
    if (r.handle.done() || r.stopped) FinishRoutine(r);
}

void Engine::FinishRoutine(RoutineRecord& r) {
    if (r.done) return;
    r.done = true;
    uint64_t child =
        r.handle.promise().wait.kind == RoutineWait::Kind::Child ? r.handle.promise().wait.child : 0;
    r.handle.destroy();
    r.handle = {};
    if (child) StopRoutine(child);
}

void Engine::StopRoutine(uint64_t id) {
    for (auto& r : mRoutines)
        if (r->id == id && !r->done) {
            r->stopped = true;
            r->handle.promise().stopped = true;
            if (!r->running) FinishRoutine(*r);
            return;
        }
}

void Engine::StopRoutines(const Behaviour* owner) {
    std::vector<uint64_t> ids;
    for (auto& r : mRoutines)
        if (r->owner == owner && !r->done) ids.push_back(r->id);
    for (uint64_t id : ids) StopRoutine(id);
}

bool Engine::IsRoutineDone(uint64_t id) const {
    for (auto& r : mRoutines)
        if (r->id == id) return r->done;
    return true;
}

size_t Engine::RunningRoutineCount() const {
    size_t n = 0;
    for (auto& r : mRoutines)
        if (!r->done) ++n;
    return n;
}

bool Engine::ReadyAfterUpdate(const RoutineWait& w) const {
    using K = RoutineWait::Kind;
    bool laterFrame = Time::frameCount > w.frame;
    switch (w.kind) {
        case K::Frame:
            return laterFrame;
        case K::Seconds:
            return laterFrame && Time::time + 1e-9 >= w.until;
        case K::Realtime:
            return laterFrame && Time::realtimeSinceStartup + 1e-9 >= w.until;
        case K::Until:
            return laterFrame && w.predicate && w.predicate();
        case K::Child:
            return IsRoutineDone(w.child);
        default:
            return false;
    }
}

bool Engine::ReadyAfterFixed(const RoutineWait& w) const {
    return w.kind == RoutineWait::Kind::FixedUpdate;
}

bool Engine::ReadyAtEndOfFrame(const RoutineWait& w) const {
    return w.kind == RoutineWait::Kind::EndOfFrame;
}

void Engine::ResumeRoutines(bool (Engine::*ready)(const RoutineWait&) const) {
    // Ids, not pointers: a resumed routine may start or stop others.
    std::vector<uint64_t> ids;
    for (auto& r : mRoutines)
        if (!r->done) ids.push_back(r->id);
    for (uint64_t id : ids) {
        auto it = std::find_if(mRoutines.begin(), mRoutines.end(), [&](auto& r) { return r->id == id; });
        if (it == mRoutines.end()) continue;
        RoutineRecord& r = **it;
        if (r.done || r.running) continue;
        if (!r.ownerHandle->ptr) {
            FinishRoutine(r);
            continue;
        }
        if ((this->*ready)(r.handle.promise().wait)) Resume(r);
    }
    std::erase_if(mRoutines, [](auto& r) { return r->done && !r->running; });
}

// ---------------------------------------------------------------- reset

void Engine::Reset() {
    // Objects first: their OnDestroy may still change what the shutdown hooks then persist.
    while (!mRoots.empty()) {
        size_t before = mRoots.size();
        DestroyGameObject(mRoots.back().get());
        if (mRoots.size() == before) mRoots.pop_back();
    }
    for (auto& r : mRoutines)
        if (!r->done && !r->running) FinishRoutine(*r);
    mRoutines.clear();
    mInvokes.clear();
    mDestroyQueue.clear();
    mDelayedDestroys.clear();
    RunHooks(Phase::Shutdown);
    mPendingAwake.clear();
    mStartPending.clear();
    mDeferredRefresh.clear();
    mComponents.clear();
    mNullSlots = 0;
    mBuildDepth = 0;
    mAccumulator = 0.0;
    Time::Reset();
}

}  // namespace engine
