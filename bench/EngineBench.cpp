/*
 * Measures what one engine frame costs when thousands of objects are alive, with behaviours that
 * have an empty Update, none at all, or a repeating call due. Each engine benchmark resets the
 * shared engine, builds its objects, runs one untimed Tick so that first-frame work stays out of
 * the figure, then times Tick alone and resets again. A plain loop of virtual calls, run without
 * the engine, gives a figure to compare with.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace {

// The override has no work of its own, so the time measured is the engine's cost of reaching it.
class Empty : public engine::Behaviour {
public:
    void Update() override {}
};

// Overrides none of the frame's methods.
class Idle : public engine::Behaviour {};

class Pinger : public engine::Behaviour {
public:
    // InvokeRepeating is given its method as text, so the name registered here must match the
    // "Ping" passed there.
    Pinger() { Method("Ping", &Pinger::Ping); }
    void Ping() { ++pings; }
    int pings = 0;
};

constexpr float kFrame = 1.0f / 64.0f;  // exact in binary, so repeating calls fall due once a frame

void BM_FrameOf10000Behaviours(benchmark::State& state) {
    auto& engine = engine::Engine::Instance();
    engine.Reset();
    for (int i = 0; i < 10000; ++i) engine::GameObject::Create("b")->AddComponent<Empty>();
    engine.Tick(1.0f / 60.0f);  // Start
    for (auto _ : state) engine.Tick(1.0f / 60.0f);
    engine.Reset();
}
BENCHMARK(BM_FrameOf10000Behaviours)->Unit(benchmark::kMicrosecond);

void BM_FrameOf10000IdleBehaviours(benchmark::State& state) {
    auto& engine = engine::Engine::Instance();
    engine.Reset();
    for (int i = 0; i < 10000; ++i) engine::GameObject::Create("b")->AddComponent<Idle>();
    engine.Tick(kFrame);
    for (auto _ : state) engine.Tick(kFrame);
    engine.Reset();
}
BENCHMARK(BM_FrameOf10000IdleBehaviours)->Unit(benchmark::kMicrosecond);

// The floor for the frame above: one virtual call on each of 10,000 objects.
struct Base {
    virtual ~Base() = default;
    virtual void Update() {}
};
struct Derived : Base {
    int n = 0;
    // Handing the count to DoNotOptimize keeps the compiler from dropping the loop's work.
    void Update() override { benchmark::DoNotOptimize(++n); }
};

void BM_BareLoopOf10000VirtualCalls(benchmark::State& state) {
    std::vector<std::unique_ptr<Base>> objects;
    for (int i = 0; i < 10000; ++i) objects.push_back(std::make_unique<Derived>());
    for (auto _ : state)
        for (auto& o : objects) o->Update();
}
BENCHMARK(BM_BareLoopOf10000VirtualCalls)->Unit(benchmark::kMicrosecond);

// 2,000 repeating calls, all due in every frame.
void BM_2000CallsDueInOneFrame(benchmark::State& state) {
    auto& engine = engine::Engine::Instance();
    engine.Reset();
    for (int i = 0; i < 2000; ++i)
        engine::GameObject::Create("p")->AddComponent<Pinger>()->InvokeRepeating("Ping", kFrame, kFrame);
    engine.Tick(kFrame);
    for (auto _ : state) engine.Tick(kFrame);
    engine.Reset();
}
BENCHMARK(BM_2000CallsDueInOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
