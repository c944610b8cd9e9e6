#include "engine/Engine.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {

namespace {

// Pass list index to the flag a component type carries for it (see Engine::Pass).
uint8_t PassFlag(int pass) {
    static constexpr uint8_t flags[] = {Component::kFixedUpdate, Component::kUpdate, Component::kLateUpdate,
                                        Component::kOnGUI};
    return flags[pass];
}

// Whether a component may have become ready to start since the last start pass: one was listed or
// switched on. Otherwise every component still waiting is switched off, and the pass has nothing to do.
bool gMayStart = true;

}  // namespace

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

    // A long frame (a stall, a debugger) catches up at most maximumDeltaTime of fixed steps; the
    // rest is dropped, so a slow frame cannot make the next one slower still.
    mAccumulator += std::min(Time::deltaTime, Time::maximumDeltaTime);
    const float frameDelta = Time::deltaTime;
    while (Time::fixedDeltaTime > 0.0f && mAccumulator >= Time::fixedDeltaTime - 1e-7) {
        mAccumulator -= Time::fixedDeltaTime;
        FixedStep();
    }
    Time::deltaTime = frameDelta;

    ForEachComponent(mPasses[UpdatePass], &Component::Update);
    RunInvokes();
    ResumeRoutines(&Engine::ReadyAfterUpdate);
    RunHooks(Phase::Navigation);
    RunHooks(Phase::Animation);
    ForEachComponent(mPasses[LatePass], &Component::LateUpdate);
    RunHooks(Phase::Render);
    ForEachComponent(mPasses[GuiPass], &Component::OnGUI);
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
    ForEachComponent(mPasses[FixedPass], &Component::FixedUpdate);
    RunHooks(Phase::PhysicsStep);
    ResumeRoutines(&Engine::ReadyAfterFixed);
    Time::inFixedTimeStep = false;
}

void Engine::StartPass() {
    // Only components not yet started are looked at; one made by a Start starts in the same pass.
    // A component that is switched off waits in the list until it is first on.
    if (!gMayStart) return;
    gMayStart = false;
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

void Engine::ForEachComponent(std::vector<Component*>& list, void (Component::*fn)()) {
    // Components added during the pass wait for their Start next frame. mEnableCalled is the
    // component's own copy of "awake, enabled and active in the hierarchy", kept by the activation
    // changes, so the pass never has to visit the game object.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (!c || !c->mStarted || !c->mEnableCalled || c->mDestroyed) continue;
        (c->*fn)();
    }
}

int Engine::AddHook(Phase phase, std::function<void()> fn) {
    const auto index = static_cast<size_t>(phase);
    if (index >= mHooks.size()) mHooks.resize(index + 1);
    mHooks[index].push_back({++mNextHookId, std::move(fn)});
    return mNextHookId;
}

void Engine::RemoveHook(int id) {
    for (auto& list : mHooks)
        for (auto& h : list)
            if (h.id == id) {
                // A running hook may remove itself: it is dropped once no phase is running.
                h.id = 0;
                mHooksRemoved = true;
                if (mHookDepth == 0) DropRemovedHooks();
                return;
            }
}

void Engine::RunHooks(Phase phase) {
    const auto index = static_cast<size_t>(phase);
    if (index < mHooks.size()) {
        ++mHookDepth;
        auto& list = mHooks[index];
        // Hooks added while the phase runs wait for its next run.
        const size_t count = list.size();
        for (size_t i = 0; i < count; ++i)
            if (list[i].id != 0) list[i].fn();
        --mHookDepth;
    }
    if (mHookDepth == 0 && mHooksRemoved) DropRemovedHooks();
}

void Engine::DropRemovedHooks() {
    mHooksRemoved = false;
    for (auto& list : mHooks) std::erase_if(list, [](auto& h) { return h.id == 0; });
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
    c->mRegistered = true;
    for (int p = 0; p < PassCount; ++p) {
        if (!(c->mPasses & PassFlag(p))) continue;
        c->mPassIndex[p] = mPasses[p].size();
        mPasses[p].push_back(c);
    }
    // A component with no Start and no pass of its own has nothing to wait for.
    if (c->mPasses & (Component::kAllPasses | Component::kStart)) {
        mStartPending.emplace_back(c);
        gMayStart = true;
    } else {
        c->mStarted = true;
    }
    if (mBuildDepth > 0) {
        mPendingAwake.emplace_back(c);
        return;
    }
    if (c->gameObject()->activeInHierarchy()) {
        Ref<Component> alive(c);
        Awaken(c);
        if (alive && c->isActiveAndEnabled() && !c->mEnableCalled) {
            c->mEnableCalled = true;
            gMayStart = true;
            c->OnEnable();
        }
    }
}

void Engine::Unregister(Component* c) {
    if (!c->mRegistered) return;
    c->mRegistered = false;
    for (int p = 0; p < PassCount; ++p) {
        auto& list = mPasses[p];
        const size_t i = c->mPassIndex[p];
        if ((c->mPasses & PassFlag(p)) && i < list.size() && list[i] == c) {
            list[i] = nullptr;
            ++mNullSlots;
        }
    }
}

void Engine::CompactRegistry() {
    if (mNullSlots == 0) return;
    for (int p = 0; p < PassCount; ++p) {
        auto& list = mPasses[p];
        size_t w = 0;
        for (size_t r = 0; r < list.size(); ++r) {
            if (!list[r]) continue;
            list[w] = list[r];
            list[w]->mPassIndex[p] = w;
            ++w;
        }
        list.resize(w);
    }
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
            gMayStart = true;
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
            gMayStart = true;
            c->OnEnable();
        } else if (!on && c->mEnableCalled) {
            c->mEnableCalled = false;
            c->OnDisable();
        }
        if (ref && !go->activeInHierarchy())
            if (c->mIsBehaviour) StopRoutines(static_cast<Behaviour*>(c));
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
    // Roots torn down here leave the list together at the end, not one search at a time.
    ++mBulkRelease;
    for (auto& d : doomed)
        if (d) DestroyGameObject(d.get());
    if (--mBulkRelease == 0) ReleaseDestroyedRoots();
}

void Engine::ReleaseDestroyedRoots() {
    // The survivors keep their order at the front; each freed object is out of the list before its
    // destructors run.
    size_t kept = 0;
    for (size_t i = 0; i < mRoots.size(); ++i)
        if (!mRoots[i]->mDestroyed) std::swap(mRoots[kept++], mRoots[i]);
    while (mRoots.size() > kept) {
        std::unique_ptr<GameObject> freed = std::move(mRoots.back());
        mRoots.pop_back();
    }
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
    if (c->mIsBehaviour) {
        auto* b = static_cast<Behaviour*>(c);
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

void Engine::CollectSubtree(GameObject* go, std::vector<Ref<GameObject>>& out) {
    out.emplace_back(go);  // depth first, in sibling order
    for (auto& child : go->mChildren) CollectSubtree(child.get(), out);
}

void Engine::DestroyGameObject(GameObject* go) {
    if (!go) return;
    // A teardown inside a teardown gets lists of its own; the outermost reuses them, so that tearing
    // down a scene does not allocate two lists per object.
    if (mTeardownDepth == mTeardownLists.size()) mTeardownLists.push_back(std::make_unique<TeardownLists>());
    TeardownLists& lists = *mTeardownLists[mTeardownDepth++];
    TearDown(go, lists.parts, lists.comps);
    lists.parts.clear();
    lists.comps.clear();
    --mTeardownDepth;
}

void Engine::TearDown(GameObject* go, std::vector<Ref<GameObject>>& parts,
                      std::vector<Ref<Component>>& comps) {
    // Teardown may destroy further objects, even parts of this one; hold handles, not pointers.
    CollectSubtree(go, parts);
    for (auto& part : parts) {
        GameObject* g = part.get();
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
            if (c->mIsBehaviour) {
                auto* b = static_cast<Behaviour*>(c);
                StopRoutines(b);
                CancelInvokes(b, nullptr);
            }
            c->OnDestroy();
        }
    if (!parts.front()) return;
    for (auto& part : parts)
        if (GameObject* g = part.get())
            for (auto& c : g->mComponents) Unregister(c.get());
    if (GameObject* parent = go->mParent) {
        auto& siblings = parent->mChildren;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == go; });
        if (it != siblings.end()) siblings.erase(it);  // frees the subtree
    } else if (mBulkRelease == 0) {
        ReleaseRoot(go);
    }
}

// ---------------------------------------------------------------- timed calls

void Engine::AddInvoke(Behaviour* target, const std::string& method, float delay, float period) {
    if (!target->HasMethod(method)) {
        Log::Error("Trying to Invoke method: {}.{} couldn't be called.", target->name(), method);
        return;
    }
    auto inv = std::make_shared<PendingInvoke>();
    inv->method = method;
    inv->due = Time::time + std::max(0.0f, delay);
    inv->period = period;
    QueueInvoke(target, std::move(inv));
}

void Engine::AddInvoke(Behaviour* target, std::function<void()> call, const MethodKey& key, float delay,
                       float period) {
    auto inv = std::make_shared<PendingInvoke>();
    inv->call = std::move(call);
    inv->key = key;
    inv->due = Time::time + std::max(0.0f, delay);
    inv->period = period;
    QueueInvoke(target, std::move(inv));
}

void Engine::QueueInvoke(Behaviour* target, InvokePtr inv) {
    inv->target = target->handle();
    inv->seq = NextSeq();
    mInvokesByTarget[target].push_back(inv);
    mInvokeQueue.push_back(std::move(inv));
    std::push_heap(mInvokeQueue.begin(), mInvokeQueue.end(), LaterDue{});
}

template <typename Match>
void Engine::CancelMatching(const Behaviour* target, Match match) {
    auto it = mInvokesByTarget.find(target);
    if (it == mInvokesByTarget.end()) return;
    std::erase_if(it->second, [&](const InvokePtr& inv) {
        if (!match(*inv)) return false;
        inv->cancelled = true;
        ++mCancelledInvokes;
        return true;
    });
    if (it->second.empty()) mInvokesByTarget.erase(it);
    // Cancelled calls leave the queue when they fall due; many long ones are swept out at once.
    if (mCancelledInvokes > 64 && mCancelledInvokes * 2 > mInvokeQueue.size()) {
        std::erase_if(mInvokeQueue, [](auto& inv) { return inv->cancelled; });
        std::make_heap(mInvokeQueue.begin(), mInvokeQueue.end(), LaterDue{});
        mCancelledInvokes = 0;
    }
}

template <typename Match>
bool Engine::AnyMatching(const Behaviour* target, Match match) const {
    auto it = mInvokesByTarget.find(target);
    if (it == mInvokesByTarget.end()) return false;
    for (auto& inv : it->second)
        if (inv->target->ptr == target && match(*inv)) return true;
    return false;
}

void Engine::CancelInvokes(const Behaviour* target, const std::string* method) {
    CancelMatching(target,
                   [&](const PendingInvoke& inv) { return !method || (!inv.call && inv.method == *method); });
}

void Engine::CancelInvokes(const Behaviour* target, const MethodKey& key) {
    CancelMatching(target, [&](const PendingInvoke& inv) { return inv.call && inv.key == key; });
}

bool Engine::IsInvoking(const Behaviour* target, const std::string* method) const {
    return AnyMatching(
        target, [&](const PendingInvoke& inv) { return !method || (!inv.call && inv.method == *method); });
}

bool Engine::IsInvoking(const Behaviour* target, const MethodKey& key) const {
    return AnyMatching(target, [&](const PendingInvoke& inv) { return inv.call && inv.key == key; });
}

void Engine::RunInvokes() {
    // Every call due by now runs once, in due order, even when one frame spans several periods.
    // Calls made from these calls wait for a later frame, so a call that invokes itself at no delay
    // cannot hold the frame forever.
    const uint64_t newest = mSeq;
    std::vector<InvokePtr> later;
    while (!mInvokeQueue.empty() && mInvokeQueue.front()->due <= Time::time + 1e-9) {
        std::pop_heap(mInvokeQueue.begin(), mInvokeQueue.end(), LaterDue{});
        InvokePtr inv = std::move(mInvokeQueue.back());
        mInvokeQueue.pop_back();
        if (inv->cancelled) {
            if (mCancelledInvokes > 0) --mCancelledInvokes;
            continue;
        }
        auto* b = static_cast<Behaviour*>(static_cast<Object*>(inv->target->ptr));
        if (!b) continue;  // destroyed without a cancel: nothing left to call
        if (inv->seq > newest) {
            later.push_back(std::move(inv));
            continue;
        }
        if (inv->period > 0.0f) {
            inv->due += inv->period;
            mInvokeQueue.push_back(inv);
            std::push_heap(mInvokeQueue.begin(), mInvokeQueue.end(), LaterDue{});
        } else {
            inv->cancelled = true;  // done: drop it from its target's list
            auto it = mInvokesByTarget.find(b);
            if (it != mInvokesByTarget.end()) {
                std::erase(it->second, inv);
                if (it->second.empty()) mInvokesByTarget.erase(it);
            }
        }
        if (inv->call) {
            auto call = inv->call;  // the call may cancel itself
            call();
        } else {
            b->CallMethod(inv->method);
        }
    }
    for (auto& inv : later) {
        mInvokeQueue.push_back(std::move(inv));
        std::push_heap(mInvokeQueue.begin(), mInvokeQueue.end(), LaterDue{});
    }
}

// ---------------------------------------------------------------- routines

Engine::RoutineRecord* Engine::FindRoutine(uint64_t id) const {
    auto it = mRoutineById.find(id);
    return it == mRoutineById.end() ? nullptr : it->second;
}

uint64_t Engine::StartRoutine(Behaviour* owner, Routine::Handle h) {
    h.promise().owner = owner;
    auto rec = std::make_unique<RoutineRecord>();
    rec->id = ++mNextRoutineId;
    rec->owner = owner;
    rec->ownerHandle = owner->handle();
    rec->handle = h;
    RoutineRecord* raw = rec.get();
    mRoutines.push_back(std::move(rec));
    mRoutineById[raw->id] = raw;
    ++mRoutinesByOwner[owner];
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
    if (auto it = mRoutinesByOwner.find(r.owner); it != mRoutinesByOwner.end() && --it->second <= 0)
        mRoutinesByOwner.erase(it);
    uint64_t child =
        r.handle.promise().wait.kind == RoutineWait::Kind::Child ? r.handle.promise().wait.child : 0;
    r.handle.destroy();
    r.handle = {};
    if (child) StopRoutine(child);
}

void Engine::StopRoutine(uint64_t id) {
    RoutineRecord* r = FindRoutine(id);
    if (!r || r->done) return;
    r->stopped = true;
    r->handle.promise().stopped = true;
    if (!r->running) FinishRoutine(*r);
}

void Engine::StopRoutines(const Behaviour* owner) {
    if (!mRoutinesByOwner.count(owner)) return;
    std::vector<uint64_t> ids;
    for (auto& r : mRoutines)
        if (r->owner == owner && !r->done) ids.push_back(r->id);
    for (uint64_t id : ids) StopRoutine(id);
}

bool Engine::IsRoutineDone(uint64_t id) const {
    RoutineRecord* r = FindRoutine(id);
    return !r || r->done;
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
    if (mRoutines.empty()) return;
    // Ids, not pointers: a resumed routine may start or stop others.
    std::vector<uint64_t> ids;
    for (auto& r : mRoutines)
        if (!r->done) ids.push_back(r->id);
    for (uint64_t id : ids) {
        RoutineRecord* r = FindRoutine(id);
        if (!r || r->done || r->running) continue;
        if (!r->ownerHandle->ptr) {
            FinishRoutine(*r);
            continue;
        }
        if ((this->*ready)(r->handle.promise().wait)) Resume(*r);
    }
    std::erase_if(mRoutines, [this](auto& r) {
        if (!r->done || r->running) return false;
        mRoutineById.erase(r->id);
        return true;
    });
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
    mRoutineById.clear();
    mRoutinesByOwner.clear();
    mInvokeQueue.clear();
    mInvokesByTarget.clear();
    mCancelledInvokes = 0;
    mDestroyQueue.clear();
    mDelayedDestroys.clear();
    RunHooks(Phase::Shutdown);
    mPendingAwake.clear();
    mStartPending.clear();
    gMayStart = true;
    mDeferredRefresh.clear();
    for (auto& list : mPasses) list.clear();
    mNullSlots = 0;
    mBuildDepth = 0;
    mAccumulator = 0.0;
    Time::Reset();
}

}  // namespace engine
