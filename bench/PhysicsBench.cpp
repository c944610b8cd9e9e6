#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"

namespace {

// Walks its controller in a slow circle, pressed onto the ground, every fixed step.
class Walker : public engine::Behaviour {
public:
    float phase = 0.0f;
    void FixedUpdate() override {
        phase += 0.02f;
        GetComponent<engine::CharacterController>()->Move(
            {0.08f * std::cos(phase), -0.3f, 0.08f * std::sin(phase)});
    }
};

// 500 static boxes, 100 sphere triggers and 50 walking controllers on a floor: one fixed step.
void BM_FixedStepOfCrowdedScene(benchmark::State& state) {
    using namespace engine;
    auto& engine = Engine::Instance();
    engine.Reset();
    Random::InitState(7);
    auto* floor = GameObject::Create("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({400, 1, 400});
    for (int i = 0; i < 499; ++i) {
        auto* go = GameObject::Create("Rock");
        go->transform()->SetPosition({Random::Range(-150.0f, 150.0f), 0.5f, Random::Range(-150.0f, 150.0f)});
        go->AddComponent<BoxCollider>();
    }
    for (int i = 0; i < 100; ++i) {
        auto* go = GameObject::Create("Zone");
        go->transform()->SetPosition({Random::Range(-150.0f, 150.0f), 1.0f, Random::Range(-150.0f, 150.0f)});
        auto* s = go->AddComponent<SphereCollider>();
        s->SetRadius(5.0f);
        s->SetIsTrigger(true);
    }
    for (int i = 0; i < 50; ++i) {
        auto* go = GameObject::Create("Walker");
        go->transform()->SetPosition({Random::Range(-150.0f, 150.0f), 1.05f, Random::Range(-150.0f, 150.0f)});
        go->AddComponent<CharacterController>();
        go->AddComponent<Walker>()->phase = static_cast<float>(i);
    }
    engine.Tick(0.02f);  // Start, first step
    for (auto _ : state) engine.Tick(0.02f);
    engine.Reset();
}
BENCHMARK(BM_FixedStepOfCrowdedScene)->Unit(benchmark::kMicrosecond);
// A fixed number of steps, so that instruction counts (callgrind) compare from run to run.
BENCHMARK(BM_FixedStepOfCrowdedScene)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace
