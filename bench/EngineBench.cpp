#include <benchmark/benchmark.h>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace {

class Empty : public engine::Behaviour {
public:
    void Update() override {}
};

void BM_FrameOf10000Behaviours(benchmark::State& state) {
    auto& engine = engine::Engine::Instance();
    engine.Reset();
    for (int i = 0; i < 10000; ++i) engine::GameObject::Create("b")->AddComponent<Empty>();
    engine.Tick(1.0f / 60.0f);  // Start
    for (auto _ : state) engine.Tick(1.0f / 60.0f);
    engine.Reset();
}
BENCHMARK(BM_FrameOf10000Behaviours)->Unit(benchmark::kMicrosecond);

}  // namespace
